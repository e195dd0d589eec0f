#pragma once
// The producer's cycle timer as the player reads it: "9s", or "1m05s" once a
// minute or more is left, with the units of the player's language ("9с").

#include <string>
#include <string_view>

namespace tt::production {

struct TimerReading {
  int minute = 0;
  int sec = 0;
  friend bool operator==(const TimerReading&, const TimerReading&) = default;
};

// Whole minutes (floored) and the rest in seconds rounded half to even, each
// capped at 59 so a rounding up never shows "60".
TimerReading ReadTimer(float timeLeft);

// A time above which, down to the time `reading` was read at, ReadTimer
// gives `reading` again, so a countdown need not read every frame: the
// half-second below its seconds (its whole minute at 0 s), with a margin far
// wider than a float's rounding under an hour. Minutes from 59 up (capped)
// give +infinity: every time is read.
float SameReadingAbove(const TimerReading& reading);

// The unit texts, from "Localization.min" and "Localization.sec_2".
struct TimerUnits {
  std::string minute = "m";
  std::string second = "s";
};

// "<sec>s" when the minutes are 0 or below, otherwise "<min>m<sec>s" with the
// seconds in two digits.
std::string TimerText(const TimerReading& reading, const TimerUnits& units = {});

}  // namespace tt::production

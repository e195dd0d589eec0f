#pragma once
// The producer's cycle timer as the player reads it: "9s", or "1m05s" once a
// minute or more is left.

#include <string>

namespace tt::production {

struct TimerReading {
  int minute = 0;
  int sec = 0;
  friend bool operator==(const TimerReading&, const TimerReading&) = default;
};

// Whole minutes (floored) and the rest in seconds rounded half to even, each
// capped at 59 so a rounding up never shows "60".
TimerReading ReadTimer(float timeLeft);

// "<sec>s" when the minutes are 0 or below, otherwise "<min>m<sec>s" with the
// seconds in two digits.
std::string TimerText(const TimerReading& reading);

}  // namespace tt::production

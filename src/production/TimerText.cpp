/*
 * Turns the time left into a minute and second pair, finds how far the countdown can run before
 * that pair must be worked out again, and formats the pair.
 */
#include "production/TimerText.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace tt::production {

TimerReading ReadTimer(float timeLeft) {
  TimerReading r;
  const float minutes = std::floor(timeLeft / 60.0f);
  // nearbyint rounds halves to the even neighbour in the default mode.
  const float seconds = std::nearbyint(timeLeft - 60.0f * minutes);
  r.minute = static_cast<int>(minutes);
  r.sec = static_cast<int>(seconds);
  // At 59.7 s the minutes are 0 and the seconds round to 60, which is held at 59 instead of
  // carrying into the minute.
  if (r.sec == 60) r.sec = 59;
  if (r.minute == 60) r.minute = 59;
  return r;
}

float SameReadingAbove(const TimerReading& reading) {
  if (reading.minute < 0 || reading.minute >= 59 || reading.sec < 0) return std::numeric_limits<float>::infinity();
  constexpr float kMargin = 0.01f;
  const float minuteStart = 60.0f * static_cast<float>(reading.minute);
  // For 1m05s the bound is 60 + 5 - 0.5 + 0.01 = 64.51. At 1m00s it is 60.01, because any time
  // below 60 already floors to minute 0.
  return reading.sec == 0 ? minuteStart + kMargin : minuteStart + static_cast<float>(reading.sec) - 0.5f + kMargin;
}

std::string TimerText(const TimerReading& reading, const TimerUnits& units) {
  if (reading.minute <= 0) return fmt::format("{}{}", reading.sec, units.second);
  return fmt::format("{}{}{:02}{}", reading.minute, units.minute, reading.sec, units.second);
}

}  // namespace tt::production

/*
 * Moves real time by the exact step and local time by whole milliseconds, carrying the rest.
 */
#include "platform/headless/HeadlessClock.h"

#include <cmath>

namespace tt::platform {

void HeadlessClock::beginFrame(float dt) {
  frameTime_ = dt;
  advance(dt);
}

void HeadlessClock::advance(double seconds) {
  realtime_ += seconds;
  const double ms = seconds * 1000.0 + fraction_;
  const double whole = std::floor(ms);
  // Two steps of 0.0625 s: 62.5 moves now_ by 62 and keeps 0.5, then 63.0 moves it by 63.
  fraction_ = ms - whole;
  now_ = state::fromCivilMilliseconds(state::toCivilMilliseconds(now_) + static_cast<std::int64_t>(whole));
}

}  // namespace tt::platform

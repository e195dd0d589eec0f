/*
 * Advances real time at once and banks whole milliseconds for the date, which now() adds when
 * asked.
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
  // Two steps of 0.0166 s add 16 ms, then 17: 16.6 leaves 0.6, which makes the next step 17.2.
  const double ms = seconds * 1000.0 + fraction_;
  const double whole = std::floor(ms);
  fraction_ = ms - whole;
  pendingMs_ += static_cast<std::int64_t>(whole);
}

LocalDateTime HeadlessClock::now() const {
  if (pendingMs_ != 0) {
    now_ = state::fromCivilMilliseconds(state::toCivilMilliseconds(now_) + pendingMs_);
    pendingMs_ = 0;
  }
  return now_;
}

}  // namespace tt::platform

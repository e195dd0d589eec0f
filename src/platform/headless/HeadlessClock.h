#pragma once
// A virtual clock for tests and the sim: time moves only with frames or when
// told to, so runs are repeatable.

#include <cstdint>

#include "platform/Clock.h"

namespace tt::platform {

class HeadlessClock final : public Clock {
 public:
  explicit HeadlessClock(LocalDateTime start = {2024, 1, 1, 12, 0, 0, 0}) : now_(start) {}

  // A frame moves real and local time by dt.
  void beginFrame(float dt) override;
  float frameTime() const override { return frameTime_; }
  double realtimeSinceStart() const override { return realtime_; }
  LocalDateTime now() const override;

  void setNow(const LocalDateTime& now) {
    now_ = now;
    pendingMs_ = 0;
  }
  // Moves real and local time without a frame (time spent away from the game).
  void advance(double seconds);

 private:
  // The date is worked out when asked for: most frames never ask.
  mutable LocalDateTime now_;
  mutable std::int64_t pendingMs_ = 0;  // whole milliseconds not yet added to now_
  double realtime_ = 0;
  double fraction_ = 0;  // sub-millisecond rest, so many small steps do not drift
  float frameTime_ = 0;
};

}  // namespace tt::platform

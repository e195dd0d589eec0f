#pragma once
// Time as the game sees it: the frame time of the current frame, real time
// since start, and the local civil date-time now.

#include "state/TimeStamp.h"

namespace tt::platform {

using LocalDateTime = state::LocalDateTime;

class Clock {
 public:
  virtual ~Clock() = default;
  // Called by the scene at the start of each frame with that frame's dt.
  virtual void beginFrame(float dt) = 0;
  // Seconds of the current frame.
  virtual float frameTime() const = 0;
  // Seconds of real time since the game started.
  virtual double realtimeSinceStart() const = 0;
  // Local wall-clock date and time.
  virtual LocalDateTime now() const = 0;
};

}  // namespace tt::platform

#pragma once
// A tween the page plays by itself: sampled once when it starts and handed
// over in one message, then run by the browser's compositor. A node that
// moves and fades every frame (a number pop-up) then costs no message and no
// page work per frame. The engine still moves the node itself; it only stops
// telling the page until the tween ends.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

namespace tt::platform {

struct MotionTrack {
  std::uint64_t tween = 0;  // the tween that owns it
  float duration = 0;       // seconds
  // Evenly spaced from the start (first) to the end (last). A shift holds
  // the offset from `basePosition` (x, y, z); a fade holds the opacity, as
  // a share of the starting one, and the brightness (the third is unused).
  std::vector<std::array<float, 3>> frames;
};

struct PageMotion {
  std::optional<MotionTrack> shift;
  Vec3 basePosition;  // the local position the shift starts from
  std::optional<MotionTrack> fade;
  Colour baseColour;  // the label colour the fade starts from
  bool empty() const { return !shift && !fade; }
};

}  // namespace tt::platform

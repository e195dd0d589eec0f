#pragma once
// Where a renderer that lays nodes out itself (the web page's CSS) has put
// them, so that scene-wide positions (effects spawned at a label, icons flying
// to a counter) follow what the player sees. Builds without one add up local
// positions only.

#include <optional>

#include "platform/Geometry.h"

namespace tt::platform {

class Node;

class Layout {
 public:
  virtual ~Layout() = default;
  // The scene-wide point (y up) at which `node` sits while its local position
  // is zero, or nothing when the renderer does not place it (not drawn, or
  // placed by its position alone): its parent's point plus its position then.
  virtual std::optional<Vec3> originOf(const Node& node) const = 0;
};

}  // namespace tt::platform

#pragma once
// What changed in a scene since the last drain: the renderer's work for one
// frame. Empty after an idle frame.

#include <cstdint>
#include <vector>

#include "platform/Change.h"

namespace tt::platform {

struct NodeChange {
  NodeId id;
  std::uint32_t groups;  // Change bits
};

struct ChangeList {
  std::vector<NodeChange> changes;  // nodes that existed before, in the order first changed
  std::vector<NodeId> created;      // new nodes, parents before children, in tree order
  std::vector<NodeId> destroyed;    // removed nodes, each subtree's top first
  bool empty() const { return changes.empty() && created.empty() && destroyed.empty(); }
};

}  // namespace tt::platform

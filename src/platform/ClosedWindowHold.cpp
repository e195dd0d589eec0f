/*
 * Filters one frame's change list in place: holdable bits move from it into held_, merged per
 * node, and return once the node's parent has size. Entries of destroyed nodes go before the
 * release pass, and changes left with no groups are removed last.
 */
#include "platform/ClosedWindowHold.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/Scene.h"

namespace tt::platform {

namespace {

// Only the direct parent counts, so a root is never held.
bool underClosedWindow(const Node& node) {
  const Node* parent = node.parent();
  return parent != nullptr && !parent->hasSize();
}

}  // namespace

void ClosedWindowHold::sift(const Scene& scene, ChangeList& changes) {
  // Only a container scaling or a node moving can open a window over held
  // nodes: other frames need not look at them again.
  bool recheck = false;
  for (NodeChange& change : changes.changes) {
    const Node* node = scene.node(change.id);
    if (node == nullptr) continue;
    if ((change.groups & kChangeParent) || ((change.groups & kChangeTransform) && node->childCount() > 0))
      recheck = true;
    const std::uint32_t holdable = change.groups & kHoldable;
    if (holdable == 0 || !underClosedWindow(*node)) continue;
    held_[change.id] |= holdable;
    // Other groups still go out: text and name changed together leave the name bit here.
    change.groups &= ~holdable;
  }
  for (NodeId id : changes.destroyed) held_.erase(id);
  if (recheck && !held_.empty()) {
    for (auto it = held_.begin(); it != held_.end();) {
      const Node* node = scene.node(it->first);
      if (node != nullptr && underClosedWindow(*node)) {
        ++it;
        continue;
      }
      if (node != nullptr) {
        // The node may also have changed this frame; joining that entry keeps it listed once.
        auto same = std::find_if(changes.changes.begin(), changes.changes.end(),
                                 [&](const NodeChange& c) { return c.id == it->first; });
        if (same != changes.changes.end()) same->groups |= it->second;
        else changes.changes.push_back({it->first, it->second});
      }
      it = held_.erase(it);
    }
  }
  std::erase_if(changes.changes, [](const NodeChange& c) { return c.groups == 0; });
}

}  // namespace tt::platform

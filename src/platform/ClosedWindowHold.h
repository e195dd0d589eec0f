#pragma once
// Changes to how a node inside a closed window (or tab page) is drawn and
// what it reads wait here until its window opens. The producers of the other
// tabs fill and count every frame; telling the page would cost a message and
// page work per frame for what nobody can see. The window's own scale is
// never held, and neither is anything that makes a node be there or not.

#include <cstdint>
#include <unordered_map>

#include "platform/ChangeList.h"

namespace tt::platform {

class Scene;

class ClosedWindowHold {
 public:
  static constexpr std::uint32_t kHoldable =
      kChangeTransform | kChangeText | kChangeTextColour | kChangeImageColour | kChangeFill;

  // Takes the holdable groups of nodes under a closed window out of `changes`,
  // and puts back those of held nodes whose window has opened.
  void sift(const Scene& scene, ChangeList& changes);
  // A new scene: the page is sent everything again.
  void clear() { held_.clear(); }
  std::size_t size() const { return held_.size(); }

 private:
  std::unordered_map<NodeId, std::uint32_t> held_;
};

}  // namespace tt::platform

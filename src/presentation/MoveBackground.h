#pragma once
// A background picture that scrolls sideways for ever, `speed` picture widths
// a second (negative: its texture offset falls). The page runs the scroll by
// itself; with reduced motion the picture stands still.

#include <string_view>

#include "platform/Component.h"
#include "platform/Node.h"
#include "presentation/Motion.h"

namespace tt::presentation {

class MoveBackground : public Component {
 public:
  float speed = -0.1f;
  Image* myRenderer = nullptr;

  std::string_view typeName() const override { return "MoveBackground"; }
  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;
  void remapReferences(const NodeMap& map) override;

  // One picture width of scroll per cycle; none for a speed of 0 or reduced motion.
  static std::optional<Loop> Scroll(float speed, bool reduced);

 private:
  bool reduced_ = false;
  MotionWatch motion_;
  void Play();
};

}  // namespace tt::presentation

#pragma once
// Marks the screen layer it sits on with the animator flag "reducedMotion"
// while effects are to fade instead of moving, so the page's own animations
// (a ringing call, bobbing badges, flying icons) follow the same choice.

#include <string_view>

#include "platform/Component.h"
#include "presentation/Motion.h"

namespace tt::presentation {

class MotionMark : public Component {
 public:
  static constexpr std::string_view kFlag = "reducedMotion";

  std::string_view typeName() const override { return "MotionMark"; }
  void Awake() override;
  void Update(float dt) override;

 private:
  MotionWatch motion_;
};

}  // namespace tt::presentation

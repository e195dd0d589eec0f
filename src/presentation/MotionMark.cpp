#include "presentation/MotionMark.h"

#include "platform/Node.h"
#include "presentation/Motion.h"

namespace tt::presentation {

void MotionMark::Awake() {
  Animator& animator = node().animator() ? *node().animator() : node().addAnimator();
  animator.setBool(kFlag, motion_.Reduced(services()));
}

// The system setting can change while the game runs; a flag that stays as it
// is sends nothing.
void MotionMark::Update(float) { node().animator()->setBool(kFlag, motion_.Reduced(services())); }

}  // namespace tt::presentation

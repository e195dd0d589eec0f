/*
 * Start hides the node or opens the first counting window; Update counts its own calls as frames
 * and closes the window once `frequency` real seconds have passed.
 */
#include "presentation/FPSDisplay3D.h"

#include <cmath>

#include "platform/Services.h"

namespace tt::presentation {

int FPSDisplay3D::FramesPerSecond(int frames, double seconds) {
  // The negated test catches NaN as well as zero and negative times.
  if (!(seconds > 0)) return 0;
  return static_cast<int>(std::lround(frames / seconds));
}

void FPSDisplay3D::Awake() {
  if (!fpsString) fpsString = node().label();
}

void FPSDisplay3D::Start() {
  const Device* device = services().device;
  if (!device || !device->showsFrameRate()) {
    node().setActive(false);
    return;
  }
  since_ = services().clock->realtimeSinceStart();
}

void FPSDisplay3D::Update(float) {
  ++frames_;
  const double now = services().clock->realtimeSinceStart();
  if (now - since_ >= frequency) {
    // Divides by the time really elapsed, not by `frequency`: 61 frames in 1.02 seconds give 59.8,
    // shown as 60.
    fps = FramesPerSecond(frames_, now - since_);
    frames_ = 0;
    since_ = now;
  }
  if (fpsString) fpsString->setText(std::to_string(fps) + "fps");
}

void FPSDisplay3D::remapReferences(const NodeMap& map) {
  if (!fpsString) return;
  if (Node* copy = map(&fpsString->node())) fpsString = copy->label();
}

}  // namespace tt::presentation

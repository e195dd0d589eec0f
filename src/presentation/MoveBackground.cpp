/*
 * Turns a scroll speed into a loop for the image, handed over on enabling and again only when the
 * reduced-motion answer differs from the last one played.
 */
#include "presentation/MoveBackground.h"

#include <cmath>

#include "presentation/Motion.h"

namespace tt::presentation {

std::optional<Loop> MoveBackground::Scroll(float speed, bool reduced) {
  if (reduced || speed == 0 || !std::isfinite(speed)) return std::nullopt;
  Loop loop;
  // One cycle covers one picture width, so a speed of -0.1 lasts 1 / 0.1 = 10 seconds and its sign
  // survives only in shift.
  loop.duration = 1 / std::fabs(speed);
  LoopFrame from;
  from.offset = 0;
  from.shift = 0;
  LoopFrame to;
  to.offset = 1;
  to.shift = speed > 0 ? 1.0f : -1.0f;
  loop.frames = {from, to};
  return loop;
}

void MoveBackground::Play() {
  // Recorded before the early return, so a missing image does not make Update call Play every
  // frame.
  reduced_ = motion_.Reduced(services());
  if (!myRenderer) return;
  myRenderer->setLoop(Scroll(speed, reduced_));
  // Standing still, the picture shows where a scroll starts.
  if (reduced_) myRenderer->setTextureOffset({});
}

void MoveBackground::Awake() {
  if (!myRenderer) myRenderer = node().image();
}

void MoveBackground::OnEnable() { Play(); }

void MoveBackground::Update(float) {
  if (motion_.Reduced(services()) != reduced_) Play();
}

void MoveBackground::remapReferences(const NodeMap& map) {
  if (!myRenderer) return;
  if (Node* copy = map(&myRenderer->node())) myRenderer = copy->image();
}

}  // namespace tt::presentation

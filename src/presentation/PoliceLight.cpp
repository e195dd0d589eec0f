#include "presentation/PoliceLight.h"

#include <algorithm>

#include "platform/Services.h"

namespace tt::presentation {

Loop PoliceLight::Blink(float delay, float dim, float wait) {
  dim = std::max(dim, 0.0f);
  // The light comes back over `dim` while the wait runs: a shorter wait
  // would start the next dimming before it is back.
  const float cycle = dim + std::max(wait, dim);
  Loop loop;
  loop.delay = delay;
  loop.duration = cycle;
  auto frame = [](float offset, float opacity) {
    LoopFrame f;
    f.offset = offset;
    f.opacity = opacity;
    return f;
  };
  const float down = cycle > 0 ? dim / cycle : 0;
  loop.frames = {frame(0, 1), frame(down, kDimmed), frame(2 * down, 1), frame(1, 1)};
  return loop;
}

void PoliceLight::Awake() {
  if (!light_red) light_red = node().image();
}

void PoliceLight::OnEnable() {
  if (!light_red) return;
  Random& random = random_;
  timeBetween = random.range(timeMin, timeMax);
  timeTrueBetween = random.range(timeMinOff, timeMaxOff);
  light_red->setLoop(Blink(timeBetween, timeTrueBetween, random.range(timeMin, timeMax)));
}

void PoliceLight::remapReferences(const NodeMap& map) {
  if (!light_red) return;
  if (Node* copy = map(&light_red->node())) light_red = copy->image();
}

}  // namespace tt::presentation

#include "presentation/StarSize.h"

#include <algorithm>

#include "platform/Services.h"
#include "presentation/Motion.h"

namespace tt::presentation {

Loop StarSize::Twinkle(float timeScale, float delay, float cycle, bool reduced) {
  cycle = std::max(cycle, 2 * timeScale);
  const float grown = cycle > 0 ? timeScale / cycle : 0.5f;
  Loop loop;
  loop.duration = cycle;
  loop.delay = delay;
  auto frame = [reduced](float offset, float size) {
    LoopFrame f;
    f.offset = offset;
    if (reduced) {
      f.scale = 1;
      f.opacity = size;
    } else {
      f.scale = size;
    }
    return f;
  };
  loop.frames = {frame(0, 0), frame(grown, 1), frame(2 * grown, 0), frame(1, 0)};
  return loop;
}

// The stars take turns: one twinkle and one gap each, so a star comes back
// after as many turns as there are stars. Each star's place in the round is
// drawn once, and the page repeats the round.
void StarSize::Play() {
  reduced_ = motion_.Reduced(services());
  Random& random = random_;
  const float first = kFirstWait + random.range(kGapMin, kGapMax);
  const float turns = static_cast<float>(all_stars.size());
  for (Image* star : all_stars) {
    if (!star) continue;
    const float cycle = turns * (timeScale + random.range(kGapMin, kGapMax));
    star->setLoop(Twinkle(timeScale, first + random.range(0.0f, cycle), cycle, reduced_));
  }
}

void StarSize::OnEnable() { Play(); }

void StarSize::Update(float) {
  if (motion_.Reduced(services()) != reduced_) Play();
}

void StarSize::remapReferences(const NodeMap& map) {
  for (Image*& star : all_stars) {
    if (!star) continue;
    if (Node* copy = map(&star->node())) star = copy->image();
  }
}

}  // namespace tt::presentation

#pragma once
// Stars that twinkle one after another: each grows to full size over
// `timeScale`, shrinks again over `timeScale`, and waits its turn. The page
// plays each star's cycle by itself, drawn once when the stars are shown; with
// reduced motion a star fades in and out instead of growing.

#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"
#include "presentation/Motion.h"
#include "platform/Random.h"

namespace tt::presentation {

class StarSize : public Component {
 public:
  float timeScale = 0.5f;
  std::vector<Image*> all_stars;

  // Before the first twinkle: a fixed wait, then a random one.
  static constexpr float kFirstWait = 2;
  static constexpr float kGapMin = 0.5f, kGapMax = 2;

  std::string_view typeName() const override { return "StarSize"; }
  void OnEnable() override;
  void Update(float dt) override;
  void remapReferences(const NodeMap& map) override;

  // One star's cycle of `cycle` seconds, starting after `delay`.
  static Loop Twinkle(float timeScale, float delay, float cycle, bool reduced);

 private:
  // Its own draws: decoration must not move the game's random sequence.
  Random random_{kSeed};
  static constexpr std::uint32_t kSeed = 0x5a17u;
  bool reduced_ = false;
  MotionWatch motion_;
  void Play();
};

}  // namespace tt::presentation

#pragma once
// A light that blinks now and then: after a random wait it dims to a third of
// its brightness over a random time and comes back over the same time. The
// page repeats one blink and one wait, drawn when the light is shown. It is a
// fade already, so reduced motion leaves it as it is.

#include <string_view>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Random.h"

namespace tt::presentation {

class PoliceLight : public Component {
 public:
  float timeMin = 1.5f, timeMax = 4;         // seconds between blinks
  float timeBetween = 0;                      // the wait drawn last
  Image* light_red = nullptr;
  float timeMinOff = 0.3f, timeMaxOff = 0.6f;  // seconds of a dimming
  float timeTrueBetween = 0;                  // the dimming drawn last

  static constexpr float kDimmed = 0.35f;

  std::string_view typeName() const override { return "PoliceLight"; }
  void Awake() override;
  void OnEnable() override;
  void remapReferences(const NodeMap& map) override;

  // A dimming of `dim` seconds and back, then the rest of a wait of `wait`
  // seconds (counted from when the light starts to come back).
  static Loop Blink(float delay, float dim, float wait);

 private:
  // Its own draws: decoration must not move the game's random sequence.
  Random random_{0x119bu};
};

}  // namespace tt::presentation

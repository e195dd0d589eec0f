#pragma once
// The pop-in of a card or reward view each time it is shown: a single card
// spins in and grows to full size, a reward card of a purchase grows a little
// past it, and an entry of a reward list waits its turn (`timeDelay`), swells
// and settles. Each plays the sound of what it shows at the stored volume.
// The reward window reads `timeScale` and `timeDelay` to pace its steps.
// With reduced motion a view takes its size at once and fades in (the page
// fades a view while its animator flag "fadeIn" is set).

#include <string>
#include <string_view>

#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace tt {

class ScaleOnEnabled : public Component {
 public:
  float timeScale = 0.2f;  // seconds of the grow
  bool isOneCard = true;   // a single card (the reveal card)
  float timeDelay = 0;     // a list entry's wait before it grows
  bool rewardCard = false;  // the card of a purchase: grows to 1.5
  bool newRankCard = false;
  // Sound clips; empty plays nothing.
  std::string _money = "coin", _oi = "coin", _gold = "coin", _card = "reward", _cardNewCard = "levelup",
              _allReward = "click";
  Image* picture = nullptr;    // what the view shows: decides the sound of a single card
  AudioSource* _audio = nullptr;  // taken from the node at creation

  std::string_view typeName() const override { return "ScaleOnEnabled"; }
  void Awake() override;
  void OnEnable() override;
  void remapReferences(const NodeMap& map) override;

  // Plays a clip at the stored sound volume; Stop silences it.
  void Go(std::string_view _clip);
  void Stop();

 static constexpr std::string_view kFadeFlag = "fadeIn";

 private:
  Sequence PopIn();
  void Grow(float to, float seconds, bool spin);
};

}  // namespace tt

#pragma once
// The comrades' owner: the comrade rate as it was last worked out (shown on
// the rate label and saved as "AllComradesSave"), the gain each upgrade
// shows, the upgrade panels, the comrades earned over the whole game, what a
// call gives, and what a rank-up and a bought biome do to them. What the rate
// pays while away and what thieves bring are read from here, never off the
// label.

#include <string>
#include <string_view>
#include <vector>

#include "economy/SuffixTotal.h"
#include "platform/Node.h"

namespace tt {
class ComradesUpdate;
}
namespace tt::economy {
class Wallet;
}
namespace tt::platform {
class Localisation;
}
namespace tt::state {
class Store;
}

namespace tt::comrades {

// The parts of the comrade counter and window the owner writes, handed over
// by the scene builder.
struct ComradesView {
  Label* rate = nullptr;                // "+", the rate and the unit ("All_comrades_sec")
  std::vector<Label*> gains;            // the gain of one upgrade, index 0 = biome 1
  std::vector<ComradesUpdate*> panels;  // the upgrade panels, index 0 = biome 1
};

class Comrades {
 public:
  // Binds the owner to the game's store, words and wallet, which outlive it.
  void Open(state::Store& store, const platform::Localisation* localisation, economy::Wallet& wallet);

  ComradesView view;

  // The rate is now `amount` per second: the label shows it with its unit.
  void ShowRate(std::string_view amount);
  // Saves the rate as shown ("AllComradesSave").
  void SaveRate() const;
  // "+" and the rate as shown, without the unit ("+12").
  const std::string& Rate() const { return rate_; }

  // The gain of biome index + 1's upgrade and the rate, in whole numbers,
  // after a card changed their factors; the rate is saved.
  void ShowGainAndRate(int biomeIndex);
  // A bought biome's upgrades are for sale from now on.
  void BiomeBought(int biome);
  // A rank-up: no comrades, the upgrades back at their first cost.
  void ResetAfterRankUp();

  // Comrades earned by the ticker, a call or a video: credited, and counted
  // into the lifetime comrades ("Achiv_comrades"). True when the lifetime
  // comrades have reached the green-resources achievement (every time after).
  bool Earn(std::string_view amount, economy::Lead lead = economy::Lead::Total);
  // Lifetime comrades that complete the green-resources achievement.
  static constexpr std::string_view kAchievementThreshold = "10QQ";

  // What a call gives at the player's level: the comrades a video offer
  // promises and the comrades of a free gift (the whole-number rate times
  // the level times 200 or 10).
  std::string CallOffer() const;
  std::string CallGift() const;

 private:
  state::Store* store_ = nullptr;
  const platform::Localisation* localisation_ = nullptr;
  economy::Wallet* wallet_ = nullptr;
  // What the scene's rate label shows before the first refresh.
  std::string rate_ = "+1";
  std::string shownRate_ = "+1/sec";
};

}  // namespace tt::comrades

#pragma once
// One comrade upgrade panel (one per biome): shows the gain of an upgrade and
// its cost, buys upgrades with the biome's resource, and counts how many
// successive upgrades the resource pays for on the shared upgrade badges.
// Built with the manager operations it calls (ComradesHost); the scene
// builder hands it the comrades' owner, its labels, bar, button and badges.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "comrades/Comrades.h"
#include "comrades/ComradesHost.h"
#include "content/Content.h"
#include "numbers/SuffixValue.h"

namespace tt::economy {
class Wallet;
}

namespace tt {

class ComradesUpdate : public Component {
 public:
  explicit ComradesUpdate(comrades::ComradesHost& host) : host_(&host) {}

  Image* percentLevel = nullptr;        // resource ÷ cost
  int biom_comrades = 1;                // the biome N, 1 … 5
  Label* currentBiom = nullptr;         // shows the biome's resource, which pays for upgrades
  economy::Wallet* wallet = nullptr;    // holds that resource
  Label* allComradesSec = nullptr;      // the gain of one upgrade
  comrades::Comrades* owner = nullptr;  // the comrades' owner (the rate)
  std::vector<Label*> allComradesAlarm;  // upgrade badges; each badge's parent is its mark
  Label* comradesUpdateCell = nullptr;  // the upgrade cost
  // The upgrade button: it looks pressable only while the biome is open and
  // its resource pays for the next upgrade; it takes no press for a closed
  // biome (an unaffordable press does nothing, as a producer's buy does).
  Node* upgradeButton = nullptr;
  std::string comr_1, comr_2, comr_3, comr_4, comr_5, comr_6;
  int plusAlarm = 0;       // upgrades affordable at the last count
  int plusAlarmTemp = 0;   // this panel's share of the badge numbers

  static constexpr std::string_view kFirstCost = content::ComradesConfig::kFirstUpgradeCost;
  static constexpr std::string_view kCostFactor = content::ComradesConfig::kUpgradeCostFactor;
  static constexpr float kCountPeriod = 0.5f;
  static constexpr std::string_view kPressable = "Buy_on";
  static constexpr std::string_view kNotPressable = "Buy_off";

  std::string_view typeName() const override { return "ComradesUpdate"; }
  void Awake() override;
  void Start() override;
  void remapReferences(const NodeMap& map) override;

  void SetUpComrades();
  void LevelUpComrades();
  // The biome was bought: its upgrades are for sale from now on.
  void BiomeBought();
  void ResetAfterLevel();
  // One affordability count; false when a badge's number cannot be read (the
  // pass ends there and this panel's share stays as it was).
  bool CountAffordable();

  static void RegisterCommands(Commands& commands);

 private:
  Sequence AffordabilityCount();
  std::string cost() const;
  void ShowUpgradeButton(bool affordable);
  bool biomeOpen_ = false;  // read at creation, then told by the purchase (biomes never close)
  // Saved keys of the biome: the upgrade cost and the count's scratch
  // entries (the next cost, the resource left).
  std::string cellKey_, cellTempKey_, currentBiomKey_;
  // What the upgrade button shows, so the half-second count writes only a change.
  enum class ButtonLook { Unknown, Pressable, Unaffordable, Closed };
  ButtonLook shownLook_ = ButtonLook::Unknown;
  comrades::ComradesHost* host_;
  // The costs of the next upgrades from `price` on, each the cost factor
  // times the one before: the count walks them every half second, and they
  // are worked out again only when the current cost changed.
  const std::vector<numbers::SuffixValue>& costLadder(const std::string& price);
  std::string ladderPrice_;
  std::vector<numbers::SuffixValue> ladder_;
  bool ladderRead_ = false;
};

}  // namespace tt

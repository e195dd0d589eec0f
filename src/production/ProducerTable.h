#pragma once
// What a producer works on beyond its own card, handed to it when it is
// built: the other producers in table order, each biome's potato label, the
// comrade total, each biome's tab badges, the promotion thresholds, and the
// templates and layer of its pop-ups and flying icons; and the few manager
// operations it calls (ProductionHost).
//
// The manager holds these parts, since its own operations use them too; the
// table is a window onto them, so each has one home. The scene builder fills
// them while it builds the scene, before any producer's creation step runs.

#include <array>
#include <cstddef>
#include <vector>

#include "content/Content.h"
#include "economy/Wallet.h"
#include "platform/Node.h"

namespace tt {

class ObjectBehaviour;

// One tab button of a biome: the button, its OI badge (shown unless the
// number is "0") and the badge's number label.
struct TabButton {
  Node* button = nullptr;
  Node* badge = nullptr;
  Label* number = nullptr;
};

namespace production {

// The achievements that production counters complete, one per counter row.
enum class ProductionAchievement { Card19, Card31, Potato1, Potato1Part2, Potato2, Potato3, Potato4, Potato5 };

struct ProducerTable {
  const std::vector<ObjectBehaviour*>& producers;  // Card_1 … Card_50 in table order
  const std::vector<Label*>& potato;               // entry k - 1 for biome k
  Label* const& comrades;                          // the comrade total
  economy::Wallet& wallet;                         // OI and gold
  Node* const& numberMesh;                         // template of the number pop-up
  Node* const& flyOI;                              // template of the flying OI icon
  Node* const& effectLayer;                        // the screen layer flying icons are moved to
  const std::vector<int>& copiesForLevelUp;        // card copies needed per promotion level
  const std::vector<int>& crystalForLevelUp;       // OI needed per promotion level
  std::array<std::vector<TabButton>*, content::kBiomeCount> tabs;  // entry k - 1 for biome k

  // nullptr outside 1 … kBiomeCount or before the builder set it.
  Label* Potato(int biome) const {
    const auto i = static_cast<std::size_t>(biome - 1);
    return biome >= 1 && i < potato.size() ? potato[i] : nullptr;
  }
  // The tab buttons of a biome; biome 1's for anything outside 1 … kBiomeCount.
  std::vector<TabButton>& Tabs(int biome) const {
    return *tabs[biome >= 1 && biome <= content::kBiomeCount ? static_cast<std::size_t>(biome - 1) : 0];
  }
};

// The manager operations a producer calls.
class ProductionHost {
 public:
  // Whether the guided introduction runs (its triggers ask this).
  virtual bool IntroductionRuns() const = 0;
  // Shows introduction step `step` after `delay` seconds.
  virtual void OpenNPC(int step, float delay) = 0;
  // Reports a production achievement (the manager reports each once).
  virtual void ProductionAchievementReached(ProductionAchievement which) = 0;

 protected:
  ~ProductionHost() = default;
};

}  // namespace production
}  // namespace tt

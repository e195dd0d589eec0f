#pragma once
// What a mission slot works on beyond its own slot, handed to it when it is
// built: the other slots in list order (the first is the carrier slot of every
// chest that is not a mission's own reward), the parts of the loot-box window
// and of the two super-item panels it fills, the chest on show, the currency
// and potato labels a resource reward credits; and the few manager
// operations it calls (MissionsHost).
//
// The mission board (missions/MissionBoard.h) holds the slots and the
// windows' parts, since the claim and the windows use them too; the table is
// a window onto them, so each has one home. The scene builder fills them
// before any slot's creation step runs.

#include <array>
#include <cstddef>
#include <vector>

#include "economy/Wallet.h"
#include "platform/Node.h"

namespace tt {

class MissionBehaviour;

namespace chests {
class ChestOpening;
}

namespace missions {

// Sub-mission flags "Submission_0" … "Submission_24" exist for every level.
inline constexpr int kSubMissionFlags = 25;
// The loot-box window's claim variants: 0 … 2 the mission slots' own claims,
// 3 the free chest, 4 the chest paid in gold at the claim.
inline constexpr int kClaimVariants = 5;
inline constexpr int kFreeChestVariant = 3;
inline constexpr int kGoldChestVariant = 4;

// The guarantees panel: a caption and one row each for rare, epic and
// supreme cards; `back` is the panel's background (the super-item panels
// switch it on and off instead of hiding the panel).
struct AtLeastPanel {
  Node* panel = nullptr;
  Label* caption = nullptr;
  Image* back = nullptr;
  Label* rare = nullptr;
  Label* epic = nullptr;
  Label* supreme = nullptr;
};

// The odds of a chest: a caption and one line per rarity (common, rare,
// epic, supreme), each hidden when the chest cannot give that rarity.
struct OddsPanel {
  Node* panel = nullptr;
  Label* caption = nullptr;
  std::array<Label*, 4> rows{};
};

// One row of a chest's contents: an icon, the amount and a word for it.
struct ContentsRow {
  Node* row = nullptr;
  Image* icon = nullptr;
  Label* text = nullptr;
  Label* caption = nullptr;
};

// One claim variant: the variant itself, its highlight, its claim control and
// (variant 4 only) the gold price label.
struct ClaimVariant {
  Node* variant = nullptr;
  Node* highlight = nullptr;
  Node* claim = nullptr;
  Label* price = nullptr;
};

// The loot-box window that shows a chest before it is claimed.
struct LootBoxView {
  Node* window = nullptr;     // the manager's lootBox
  Image* chest = nullptr;     // the header's chest picture
  Image* chestBack = nullptr;  // the header's background picture
  Label* title = nullptr;
  Label* subtitle = nullptr;
  Node* oiRow = nullptr;
  Image* oiIcon = nullptr;
  Label* oiText = nullptr;
  Node* cardsRow = nullptr;
  Image* cardsIcon = nullptr;
  Label* cardsText = nullptr;
  Label* oiCaption = nullptr;
  ContentsRow gold;
  OddsPanel odds;
  // A mission's preview: how far the mission has come ("<done>/<price>").
  Label* progress = nullptr;
  // A chest that cannot be paid: what is missing, under its price.
  Label* shortfall = nullptr;
  AtLeastPanel atLeast;
  Node* variantGroup = nullptr;  // holds the five variants
  std::array<ClaimVariant, kClaimVariants> variants;
  Node* close = nullptr;  // the preview's close element, hidden until a claim or preview shows it
  // The reward window shows the same chest; its builder sets these.
  Image* rewardChest = nullptr;
  Image* rewardChestBack = nullptr;
};

// A super-item information panel: the OI and cards texts and a guarantees panel.
struct SuperInfoView {
  Label* title = nullptr;  // the chest's name
  Label* oiText = nullptr;
  Label* cardsText = nullptr;
  Node* oiRow = nullptr;
  ContentsRow gold;
  OddsPanel odds;
  AtLeastPanel atLeast;
};

struct MissionTable {
  const std::vector<MissionBehaviour*>& slots;  // the board's slots, the carrier slot first
  LootBoxView& lootBox;
  SuperInfoView& superInfo;
  SuperInfoView& superInfoWeekly;
  chests::ChestOpening& opening;     // the chest on show, whichever slot shows it
  economy::Wallet& wallet;           // OI and gold
  const std::vector<Label*>& potato;  // entry k - 1 for biome k

  Label* FirstPotato() const { return potato.empty() ? nullptr : potato.front(); }
};

// The manager operations a mission slot calls.
class MissionsHost {
 public:
  // Whether the guided introduction runs (its triggers ask this).
  virtual bool IntroductionRuns() const = 0;
  // Shows introduction step `step` after `delay` seconds.
  virtual void OpenNPC(int step, float delay) = 0;
  virtual void OpenWindow(Node* window) = 0;
  // Refreshes the level, its steps and the step bar after "CurStep" changed.
  virtual void SetUpStepLevel() = 0;

 protected:
  ~MissionsHost() = default;
};

}  // namespace missions
}  // namespace tt

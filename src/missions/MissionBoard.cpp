/*
 * Applies the rules that span the mission slots, while the table made in the constructor lends
 * each slot references to the board's own fields. Slots are appended after the board exists, so
 * the methods that reach them cope with an empty list and null entries. The flag clearing works on
 * the store alone.
 */
#include "missions/MissionBoard.h"

#include "missions/MissionBehaviour.h"
#include "numbers/ForConvertNumbers.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::missions {

namespace {

constexpr Vec3 kShownScale{1, 1, 1};
constexpr Vec3 kHiddenScale{0, 0, 0};
// A slot's fourth child is its reward button.
constexpr std::size_t kRewardChild = 3;

}  // namespace

MissionBoard::MissionBoard(chests::ChestOpening& opening, economy::Wallet& wallet, const std::vector<Label*>& potato)
    : table_{slots, lootBox, superInfo, superInfoWeekly, opening, wallet, potato} {}

void MissionBoard::RaiseCounter(state::Store& store, const std::string& name, std::string_view amount) const {
  for (const MissionBehaviour* slot : slots) {
    if (!slot || slot->saveNameMission != name) continue;
    store.setString(name, ForConvertNumbers::FormatMoney(store.viewString(name), amount));
    return;
  }
}

void MissionBoard::HideSlotDetails() const {
  for (const MissionBehaviour* slot : slots) {
    if (!slot) continue;
    if (Node* reward = slot->node().child(kRewardChild)) reward->setActive(false);
  }
}

void MissionBoard::SetSlotShown(int slot, bool shown) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return;
  if (MissionBehaviour* mission = slots[static_cast<std::size_t>(slot)]) {
    // Scaling leaves the node active, unlike EndForClaim. RefreshStep reads an x scale of 0 as a
    // slot held back and then does not open the guide's note.
    mission->node().setScale(shown ? kShownScale : kHiddenScale);
  }
}

void MissionBoard::ClearSubMissionFlags(state::Store& store) {
  for (int k = 0; k < kSubMissionFlags; ++k) {
    const std::string key = state::keys::submission(k);
    if (state::isSet(store.viewString(key))) store.setString(key, "");
  }
}

}  // namespace tt::missions

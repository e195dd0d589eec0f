#pragma once
// The missions' owner: the three mission slots in panel order, the loot-box
// window and the two super-item panels the slots fill, and the rules that
// span the slots (which slot's counter an event raises, the slots' shown
// state, the sub-mission flags cleared at start-up).
//
// The first slot is the carrier of every chest that is not a mission's own
// reward; the shop, the specials and the claim reach it through `slots`.

#include <string>
#include <string_view>
#include <vector>

#include "missions/MissionTable.h"
#include "platform/Node.h"

namespace tt {
class MissionBehaviour;
}
namespace tt::state {
class Store;
}
namespace tt::economy {
class Wallet;
}
namespace tt::chests {
class ChestOpening;
}

namespace tt::missions {

class MissionBoard {
 public:
  // `opening`, `wallet` and `potato` are what a slot's claim and chest
  // windows credit and show; all outlive the board.
  MissionBoard(chests::ChestOpening& opening, economy::Wallet& wallet, const std::vector<Label*>& potato);
  // The table is a window onto the board's own fields: never copied.
  MissionBoard(const MissionBoard&) = delete;
  MissionBoard& operator=(const MissionBoard&) = delete;

  std::vector<MissionBehaviour*> slots;  // panel order, the carrier slot first (filled by the panel's builder)
  LootBoxView lootBox;                   // what the loot-box window shows
  SuperInfoView superInfo;               // the super item's contents panel ("InfoBack")
  SuperInfoView superInfoWeekly;         // the weekly special's contents panel ("InfoBackWeekly")

  // What each slot works on.
  const MissionTable& Table() const { return table_; }

  // Adds `amount` to the stored counter `name` when a slot measures it.
  // Only once however many slots measure it: two slots on one counter must
  // not count the event twice. Nothing when no slot measures it.
  void RaiseCounter(state::Store& store, const std::string& name, std::string_view amount) const;

  // Hides every slot's reward button until its mission is complete.
  void HideSlotDetails() const;
  // Shows slot `slot` at full size or shrinks it away; nothing for a slot
  // that does not exist.
  void SetSlotShown(int slot, bool shown) const;
  // Clears the taken sub-mission flags, so the slots take theirs afresh.
  static void ClearSubMissionFlags(state::Store& store);

 private:
  const MissionTable table_;
};

}  // namespace tt::missions

// The manager's side of the guided introduction (progression::Introduction):
// the mission slots it holds back and brings back, and the level bar.

#include <utility>
#include <vector>

#include "lifecycle/GamesManager.h"
#include "lifecycle/IntroductionHostBinding.h"
#include "missions/MissionBehaviour.h"

namespace tt {

void IntroductionHostBinding::RunSequence(Sequence sequence) { game_.RunSequence(std::move(sequence)); }

void IntroductionHostBinding::SetMissionSlotShown(int slot, bool shown) {
  game_.missionBoard.SetSlotShown(slot, shown);
}

int IntroductionHostBinding::MissionSlotCount() const { return static_cast<int>(game_.missionBoard.slots.size()); }

// Casting a negative slot to size_t gives a huge index, so the sign is checked as well as the
// upper bound. An out-of-range slot or an empty place on the board answers false.
bool IntroductionHostBinding::MissionSlotComplete(int slot) const {
  const std::vector<MissionBehaviour*>& slots = game_.missionBoard.slots;
  const auto index = static_cast<std::size_t>(slot);
  return slot >= 0 && index < slots.size() && slots[index] && slots[index]->Complete();
}

// Hidden means a node scale whose x is exactly 0, which is how
// RankHostBinding::ShowOnlyLevelChestSlot hides slots; whether the node is active plays no part.
// Slots without a save name have no stored counter and are passed over.
void IntroductionHostBinding::ClearHiddenMissionProgress() {
  state::Store& store = *game_.services().store;
  for (const MissionBehaviour* slot : game_.missionBoard.slots) {
    if (slot && slot->node().scale().x == 0 && !slot->saveNameMission.empty())
      store.setString(slot->saveNameMission, "0");
  }
}

// Without a bar the answer is 0, the same as for an empty bar.
float IntroductionHostBinding::LevelBarFill() const {
  return game_.rank.view.levelProgress ? game_.rank.view.levelProgress->fill() : 0;
}

}  // namespace tt

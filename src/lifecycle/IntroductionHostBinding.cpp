// The manager's side of the guided introduction (progression::Introduction):
// the mission slots it holds back and brings back, and the level bar.

#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"

namespace tt {

void GamesManager::SetMissionSlotShown(int slot, bool shown) { missionBoard.SetSlotShown(slot, shown); }

int GamesManager::MissionSlotCount() const { return static_cast<int>(missionBoard.slots.size()); }

bool GamesManager::MissionSlotComplete(int slot) const {
  const auto index = static_cast<std::size_t>(slot);
  return slot >= 0 && index < missionBoard.slots.size() && missionBoard.slots[index] &&
         missionBoard.slots[index]->Complete();
}

void GamesManager::ClearHiddenMissionProgress() {
  state::Store& store = *services().store;
  for (const MissionBehaviour* slot : missionBoard.slots) {
    if (slot && slot->node().scale().x == 0 && !slot->saveNameMission.empty())
      store.setString(slot->saveNameMission, "0");
  }
}

float GamesManager::LevelBarFill() const {
  return rank.view.levelProgress ? rank.view.levelProgress->fill() : 0;
}

}  // namespace tt

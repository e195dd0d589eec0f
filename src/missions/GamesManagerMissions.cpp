// The manager's missions operations: raising a counter that a slot measures,
// and the slots' start-up step.

#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Services.h"
#include "state/Store.h"

namespace tt {

void GamesManager::isMission(std::string nameMission, std::string countMission) {
  // Only the first slot on the counter raises it: two slots measuring the
  // same counter must not count the event twice.
  for (const MissionBehaviour* slot : all_missions) {
    if (!slot || slot->saveNameMission != nameMission) continue;
    state::Store& store = *services().store;
    store.setString(nameMission, ForConvertNumbers::FormatMoney(store.viewString(nameMission), countMission));
    return;
  }
}

void GamesManager::HideMissionSlotDetails() {
  // The fourth child of a slot is its reward button: hidden until the
  // slot's mission is complete.
  for (const MissionBehaviour* slot : all_missions) {
    if (!slot) continue;
    if (Node* fourth = slot->node().child(3)) fourth->setActive(false);
  }
}

}  // namespace tt

// The manager's side of the mission board (missions::MissionBoard): an event
// reaches the counter a slot measures through the manager's host interfaces.

#include "lifecycle/GamesManager.h"
#include "platform/Services.h"

namespace tt {

void GamesManager::isMission(std::string nameMission, std::string countMission) {
  missionBoard.RaiseCounter(*services().store, nameMission, countMission);
}

}  // namespace tt

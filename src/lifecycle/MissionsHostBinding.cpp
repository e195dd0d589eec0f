// The manager's side of the mission board (missions::MissionBoard): an event
// reaches the counter a slot measures through the manager's host interfaces.

#include "lifecycle/GamesManager.h"
#include "lifecycle/MissionsHostBinding.h"
#include "platform/Services.h"

namespace tt {

bool MissionsHostBinding::IntroductionRuns() const { return game_.IntroductionRuns(); }
void MissionsHostBinding::OpenNPC(int step, float delay) { game_.OpenNPC(step, delay); }
void MissionsHostBinding::OpenWindow(Node* window) { game_.OpenWindow(window); }
// Level, steps done and the step bar, again after "CurStep" changed.
void MissionsHostBinding::SetUpStepLevel() { game_.rank.SetUpLevelSteps(); }

void GamesManager::isMission(std::string nameMission, std::string countMission) {
  missionBoard.RaiseCounter(*services().store, nameMission, countMission);
}

}  // namespace tt

/*
 * Passes both description texts of each mission found in the scene through the given retranslation
 * and stores the results in place.
 */
#include "lifecycle/LanguageSwitch.h"

#include "missions/MissionBehaviour.h"

namespace tt {

void FollowLanguageSwitch(Scene& scene, const presentation::Retranslation& retranslation) {
  for (MissionBehaviour* mission : scene.findComponents<MissionBehaviour>()) {
    mission->discribeMission = retranslation(mission->discribeMission);
    mission->shortDiscribeMission = retranslation(mission->shortDiscribeMission);
  }
}

}  // namespace tt

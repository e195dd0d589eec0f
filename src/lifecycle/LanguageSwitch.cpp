#include "lifecycle/LanguageSwitch.h"

#include "missions/MissionBehaviour.h"
#include "production/ObjectBehaviour.h"

namespace tt {

void FollowLanguageSwitch(Scene& scene, const presentation::Retranslation& retranslation) {
  for (MissionBehaviour* mission : scene.findComponents<MissionBehaviour>()) {
    mission->discribeMission = retranslation(mission->discribeMission);
    mission->shortDiscribeMission = retranslation(mission->shortDiscribeMission);
  }
  // Texts made from keys are made again: one text can come from several keys
  // ("Открыть" is both "Open" and "Unlock"), so reading it back picks one at random.
  for (ObjectBehaviour* below : scene.findComponents<ObjectBehaviour>()) {
    ObjectBehaviour* locked = below->nextObject;
    if (locked != nullptr && locked->coverUnlockLabel != nullptr && !locked->coverUnlockLabel->text().empty())
      locked->ShowLockedCoverTexts(*below);
  }
}

}  // namespace tt

#pragma once
// What a language switch re-writes beyond the scene's labels: the texts the
// game keeps in its components to show later (a mission's descriptions), and
// the texts it composed from keys (a locked producer's cover).

#include "platform/Scene.h"
#include "presentation/Retranslation.h"

namespace tt {

void FollowLanguageSwitch(Scene& scene, const presentation::Retranslation& retranslation);

}  // namespace tt

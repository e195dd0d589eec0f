#pragma once
// Builds the incoming call on the screen (its picture, text, ring tone and
// the Calling component) and the OI its video offers per level.

#include "platform/Scene.h"

namespace tt {
class GamesManager;
}

namespace tt::comrades {

void BuildCall(Scene& scene, Node& canvas, GamesManager& manager);

}  // namespace tt::comrades

#pragma once
// What each control that shows only a picture says to a screen reader (its
// accessible name, in the current language), and the names of the counters
// whose figures stand alone. Given once the game scene is built.

#include "platform/Scene.h"

namespace tt::gamescene {

void NameControls(Scene& scene);

}  // namespace tt::gamescene

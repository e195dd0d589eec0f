#pragma once
// Builds the game scene: the camera with the manager and the effect pool, the
// screen with its counters, the five biome tab pages with their producer
// cards, potato labels and buy buttons, the tab and bottom bars, the windows
// and the effect templates, and sets the manager's scene references.
//
// Node names are part of the game (look-ups by name, saved keys built from
// names) and of the renderer (data-name); keep them stable.

#include <vector>

#include "platform/Scene.h"

namespace tt::content {
struct Content;
}

namespace tt {

class GamesManager;

void BuildGameScene(Scene& scene, const content::Content& content);
// The same builder as parts, run in order (a scene built over several
// frames). The content must outlive them.
std::vector<SceneBuilder> GameSceneSteps(const content::Content& content);

namespace gamescene {
// The parts of the builder, in the order BuildGameScene runs them.
void BuildTopBar(Scene& scene, Node& canvas, GamesManager& manager, const content::Content& content);
void BuildTable(Scene& scene, Node& canvas, GamesManager& manager, const content::Content& content);
void BuildBars(Scene& scene, Node& canvas, GamesManager& manager);
void BuildWindows(Scene& scene, Node& canvas, GamesManager& manager);
void BuildComradesWindow(Scene& scene, Node& windows, GamesManager& manager);
void BuildTemplates(Scene& scene, Node& camera, GamesManager& manager);
}  // namespace gamescene

}  // namespace tt

#pragma once
// The game's scenes by index: 0 the loading scene, 1 the game scene.

#include <vector>

#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace tt {

// The loading scene: a canvas with the progress bar and the NullScene component.
void buildLoadingScene(Scene& scene);

// Stand-in for the game scene until the real builder exists: an empty "Game" root.
void buildPlaceholderGameScene(Scene& scene);

// Registers the loading scene as 0 and `gameScene` as 1.
void registerScenes(SceneManager& manager, SceneBuilder gameScene = buildPlaceholderGameScene);
// The same with the game scene's builder as parts (see SceneManager).
void registerScenes(SceneManager& manager, std::vector<SceneBuilder> gameSceneParts);

}  // namespace tt

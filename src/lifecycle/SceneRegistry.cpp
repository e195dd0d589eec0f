/*
 * Builds the loading scene and binds scene indices 0 and 1 to their builders; both overloads
 * register the same loading builder and differ only in taking the game scene whole or in parts.
 */
#include "lifecycle/SceneRegistry.h"

#include "lifecycle/NullScene.h"

namespace tt {

void buildLoadingScene(Scene& scene) {
  Node& canvas = scene.createNode("Canvas");
  canvas.setStyle("loading-screen");
  Node& bar = scene.createNode("ProgressBar", &canvas);
  bar.setStyle("progress-bar");
  Image& fill = bar.addImage();
  fill.setPicture("Loading_bar");
  fill.setFill(1);
  // NullScene holds a plain pointer to the bar, which is a child of its own canvas.
  canvas.addComponent<NullScene>().progressBar = &bar;
}

void buildPlaceholderGameScene(Scene& scene) { scene.createNode("Game"); }

void registerScenes(SceneManager& manager, SceneBuilder gameScene) {
  manager.registerScene(0, "Loading", buildLoadingScene);
  manager.registerScene(1, "Game", std::move(gameScene));
}

void registerScenes(SceneManager& manager, std::vector<SceneBuilder> gameSceneParts) {
  manager.registerScene(0, "Loading", buildLoadingScene);
  manager.registerScene(1, "Game", std::move(gameSceneParts));
}

}  // namespace tt

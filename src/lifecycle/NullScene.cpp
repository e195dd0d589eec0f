/*
 * Start launches a coroutine that requests the scene load, and Update then moves the bar until
 * that load is done.
 */
#include "lifecycle/NullScene.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/Services.h"

namespace tt {

void NullScene::Start() { StartCoroutine(LoadGameScene()); }

Sequence NullScene::LoadGameScene() {
  co_await wait(0);
  if (SceneLoader* scenes = services().scenes) asyncLoad = scenes->loadSceneAsync(kGameScene);
  if (!asyncLoad) {
    if (services().log) services().log->error("The game scene cannot be loaded");
    co_return;
  }
  // Set only once a load handle exists, so a failed request leaves Update idle.
  loading = true;
}

void NullScene::Update(float dt) {
  if (!loading || !asyncLoad) return;
  if (asyncLoad->isDone()) {
    loading = false;
    return;
  }
  timer = std::max(0.0f, timer - dt);
  // With 5 seconds left the fill is 0.6.
  if (progressBar && progressBar->image()) progressBar->image()->setFill(timer / 10 + 0.1f);
}

}  // namespace tt

#include "platform/SceneManager.h"

#include "platform/Ads.h"
#include "platform/Log.h"

namespace tt::platform {

SceneManager::SceneManager(Services& services) : services_(services) { services_.scenes = this; }

SceneManager::~SceneManager() {
  loaded_.reset();
  current_.reset();
  if (services_.scenes == this) services_.scenes = nullptr;
}

void SceneManager::registerScene(int index, std::string name, SceneBuilder builder) {
  scenes_[index] = {std::move(name), std::move(builder)};
}

bool SceneManager::hasScene(int index) const { return scenes_.count(index) > 0; }

const std::string& SceneManager::currentName() const {
  static const std::string none;
  auto it = scenes_.find(currentIndex_);
  return it == scenes_.end() || !current_ ? none : it->second.name;
}

std::unique_ptr<Scene> SceneManager::build(int index) {
  // Callbacks bound by the scene that goes away must not outlive it.
  if (services_.ads) services_.ads->clearEvents();
  auto scene = std::make_unique<Scene>(services_, &commands_);
  scene->load(scenes_.at(index).builder);
  return scene;
}

void SceneManager::replaceWith(std::unique_ptr<Scene> scene, int index) {
  std::unique_ptr<Scene> old = std::move(current_);
  current_ = std::move(scene);
  currentIndex_ = index;
  ++serial_;
  old.reset();
}

bool SceneManager::loadScene(int index) {
  if (!hasScene(index)) {
    if (services_.log) services_.log->error("No scene with index " + std::to_string(index));
    return false;
  }
  pending_.reset();
  loaded_.reset();
  current_.reset();  // the old scene goes before the new one is built
  replaceWith(build(index), index);
  return true;
}

std::shared_ptr<const SceneLoad> SceneManager::loadSceneAsync(int index) {
  if (!hasScene(index)) {
    if (services_.log) services_.log->error("No scene with index " + std::to_string(index));
    return nullptr;
  }
  if (pending_ && pendingIndex_ == index) return pending_;
  pending_ = std::make_shared<SceneLoad>();
  pendingIndex_ = index;
  pendingFrames_ = 0;
  loaded_.reset();
  return pending_;
}

void SceneManager::frame(float dt) {
  if (current_) current_->frame(dt);
  if (!pending_) return;
  if (!loaded_) {
    // Built at the end of the frame that asked for it; the loading scene sees
    // "done" in its next frame, after which the new scene takes over.
    ++pendingFrames_;
    loaded_ = build(pendingIndex_);
    pending_->progress_ = 1;
    pending_->done_ = true;
    return;
  }
  std::shared_ptr<SceneLoad> finished = std::move(pending_);
  replaceWith(std::move(loaded_), pendingIndex_);
}

}  // namespace tt::platform

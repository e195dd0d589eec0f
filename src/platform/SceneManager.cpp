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
  std::vector<SceneBuilder> parts;
  parts.push_back(std::move(builder));
  registerScene(index, std::move(name), std::move(parts));
}

void SceneManager::registerScene(int index, std::string name, std::vector<SceneBuilder> parts) {
  scenes_[index] = {std::move(name), std::move(parts)};
}

bool SceneManager::hasScene(int index) const { return scenes_.count(index) > 0; }

const std::string& SceneManager::currentName() const {
  static const std::string none;
  auto it = scenes_.find(currentIndex_);
  return it == scenes_.end() || !current_ ? none : it->second.name;
}

std::unique_ptr<Scene> SceneManager::newScene() {
  // Callbacks bound by the scene that goes away must not outlive it.
  if (services_.ads) services_.ads->clearEvents();
  return std::make_unique<Scene>(services_, &commands_);
}

std::unique_ptr<Scene> SceneManager::build(int index) {
  auto scene = newScene();
  for (const SceneBuilder& part : scenes_.at(index).parts) scene->buildPart(part);
  scene->finishLoad();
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
  if (!pending_->done_) {
    // Built at the end of the frame that asked for it (in parts: a part per
    // frame from then on, then the creation hooks); the loading scene sees
    // "done" in its next frame, after which the new scene takes over.
    ++pendingFrames_;
    if (!loadInParts_) {
      loaded_ = build(pendingIndex_);
    } else {
      const std::vector<SceneBuilder>& parts = scenes_.at(pendingIndex_).parts;
      if (!loaded_) {
        loaded_ = newScene();
        partsBuilt_ = 0;
      }
      if (partsBuilt_ < parts.size()) {
        loaded_->buildPart(parts[partsBuilt_++]);
        pending_->progress_ = static_cast<float>(partsBuilt_) / static_cast<float>(parts.size() + 1);
        return;
      }
      loaded_->finishLoad();
    }
    pending_->progress_ = 1;
    pending_->done_ = true;
    return;
  }
  std::shared_ptr<SceneLoad> finished = std::move(pending_);
  replaceWith(std::move(loaded_), pendingIndex_);
}

}  // namespace tt::platform

#pragma once
// Holds the running scene and switches scenes: scenes are made by builder
// functions registered by index (0 the loading scene, 1 the game scene). A
// background load builds the new scene a frame after it is asked for, reports
// done, and the new scene replaces the old one at the end of the next frame,
// so the old scene sees the completion first. A scene may be registered as
// parts of its builder; with loadInParts, a background load builds one part
// per frame and runs the creation hooks in a frame of their own, so that no
// frame of the loading scene is long (the page's start).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Commands.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/Services.h"

namespace tt::platform {

class SceneManager final : public SceneLoader {
 public:
  // Sets services.scenes to this manager for as long as it lives.
  explicit SceneManager(Services& services);
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;
  ~SceneManager() override;

  void registerScene(int index, std::string name, SceneBuilder builder);
  // The builder as parts, run in order.
  void registerScene(int index, std::string name, std::vector<SceneBuilder> parts);
  // Whether a background load builds one part per frame (off: all at once).
  void loadInParts(bool inParts) { loadInParts_ = inParts; }
  bool hasScene(int index) const;

  // Replaces the running scene at once (false when no scene has the index).
  bool loadScene(int index);
  std::shared_ptr<const SceneLoad> loadSceneAsync(int index) override;

  // Runs one frame of the running scene, then moves a background load on.
  void frame(float dt);

  Scene* current() const { return current_.get(); }
  int currentIndex() const { return currentIndex_; }
  const std::string& currentName() const;
  // Goes up by one each time a scene replaces another: the renderer then
  // needs the whole tree again.
  std::uint64_t sceneSerial() const { return serial_; }
  Commands& commands() { return commands_; }
  Services& services() { return services_; }

 private:
  struct Registered {
    std::string name;
    std::vector<SceneBuilder> parts;
  };
  std::unique_ptr<Scene> build(int index);
  std::unique_ptr<Scene> newScene();
  void replaceWith(std::unique_ptr<Scene> scene, int index);

  Services& services_;
  Commands commands_;
  std::map<int, Registered> scenes_;
  std::unique_ptr<Scene> current_;
  int currentIndex_ = -1;
  std::uint64_t serial_ = 0;

  // The background load in progress.
  std::shared_ptr<SceneLoad> pending_;
  int pendingIndex_ = -1;
  int pendingFrames_ = 0;
  std::unique_ptr<Scene> loaded_;
  std::size_t partsBuilt_ = 0;  // of the background load's scene
  bool loadInParts_ = false;
};

}  // namespace tt::platform

#pragma once
// Loading another scene in the background: the handle tells when it is done.

#include <memory>

namespace tt::platform {

class SceneLoad {
 public:
  bool isDone() const { return done_; }
  float progress() const { return progress_; }

 private:
  friend class SceneManager;
  bool done_ = false;
  float progress_ = 0;
};

class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  // Starts loading the scene with this index; it replaces the current scene
  // when done. nullptr when no scene has that index.
  virtual std::shared_ptr<const SceneLoad> loadSceneAsync(int index) = 0;
};

}  // namespace tt::platform

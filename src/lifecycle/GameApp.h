#pragma once
// The game boot shared by the web bridge, tuber-sim and the tests: loads and
// checks the content, registers the loading scene (0) and the game scene (1)
// with a scene manager, and forwards frames and the pause, resume and quit
// events of the platform to the running game.

#include <memory>
#include <string>

#include "content/Content.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"

namespace tt {

class GamesManager;

class GameApp {
 public:
  // Loads and checks the content of dataDir (throws content::ContentError).
  GameApp(platform::Services& services, std::string dataDir);
  // Uses content loaded elsewhere (the web bridge reads the files itself).
  GameApp(platform::Services& services, content::Content content);
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;
  ~GameApp();

  void start();        // the loading scene (index 0), which loads the game scene (index 1)
  void startGame();    // the game scene at once (tests, sim --fast)
  void frame(float dt);
  void pause();        // the manager's pause step (save, reminders)
  void resume();       // the manager's resume step (offline production, come-back)
  void quit();         // the manager's quit step (save)
  void autosave();     // the manager's save of a pause, without reminders (the page's periodic save)

  platform::SceneManager& scenes() { return *scenes_; }
  platform::Scene* scene() { return scenes_->current(); }  // the running scene
  GamesManager* manager();                                  // nullptr until the game scene runs
  const content::Content& content() const { return content_; }

 private:
  void registerScenes();

  platform::Services& services_;
  content::Content content_;
  std::unique_ptr<platform::SceneManager> scenes_;
};

}  // namespace tt

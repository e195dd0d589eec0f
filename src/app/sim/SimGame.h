#pragma once
// The whole game run headless for the console: the headless services, the
// saved-state store (an SQLite file, or memory that outlives restarts), and
// the game boot, stepped in frames of 1/60 s of virtual time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "lifecycle/GameApp.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/MemoryBackend.h"
#include "state/Store.h"

namespace tt::sim {

// The data/ folder of the source tree this build came from.
std::filesystem::path defaultDataDir();

struct SimOptions {
  std::optional<std::filesystem::path> saveFile;  // SQLite; memory when absent
  std::uint32_t seed = 1;
  std::string language = "en";  // the device's system language: "en" or "ru"
  std::filesystem::path dataDir = defaultDataDir();
  bool fast = false;     // start in the game scene, skipping the loading scene
  bool verbose = false;  // echo the game's log to stderr
};

// The store or the content could not be opened; the sim cannot run.
class SimError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SimGame {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  // Opens the store and boots the game (throws SimError, or the content's
  // ContentError for a bad data folder).
  explicit SimGame(SimOptions options);
  SimGame(const SimGame&) = delete;
  SimGame& operator=(const SimGame&) = delete;
  ~SimGame();

  void runFrames(std::int64_t count);
  // Moves the local clock forward without frames, as time spent away.
  void advanceClock(double seconds);

  void pause();
  void resume();
  void quit();
  // Quits, then boots a new game over the saved store and the same clock,
  // as closing and reopening the app does: what was not saved is gone.
  void restart();

  bool paused() const { return paused_; }
  std::uint64_t framesRun() const { return framesRun_; }

  // False after a restart that could not boot; the calls below then throw SimError.
  bool running() const { return app_ != nullptr; }
  GameApp& app() { return live(); }
  platform::Scene* scene() { return live().scene(); }
  platform::Commands& commands() { return live().scenes().commands(); }
  state::Store& store();
  platform::HeadlessServices& services() { return *services_; }
  const SimOptions& options() const { return options_; }

 private:
  void openStore();
  void makeServices(const platform::HeadlessServices* previous);
  void boot();
  GameApp& live();

  SimOptions options_;
  state::MemoryMedium medium_;  // the durable side of an in-memory run
  std::unique_ptr<state::Store> store_;
  std::unique_ptr<platform::HeadlessServices> services_;
  std::unique_ptr<GameApp> app_;
  bool paused_ = false;
  std::uint64_t framesRun_ = 0;
};

}  // namespace tt::sim

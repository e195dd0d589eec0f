#include "app/sim/SimGame.h"

#include <utility>

#include "state/SavedGame.h"
#include "state/native/SqliteBackend.h"

namespace tt::sim {

std::filesystem::path defaultDataDir() { return std::filesystem::path(TUBER_SIM_SOURCE_DIR) / "data"; }

SimGame::SimGame(SimOptions options) : options_(std::move(options)) {
  if (options_.language != "en" && options_.language != "ru") {
    throw SimError("unknown language '" + options_.language + "' (en or ru)");
  }
  openStore();
  makeServices(nullptr);
  boot();
}

SimGame::~SimGame() {
  // The game goes before the services and the store it uses.
  app_.reset();
}

void SimGame::openStore() {
  std::unique_ptr<state::StoreBackend> backend;
  if (options_.saveFile) {
    backend = std::make_unique<state::SqliteBackend>(*options_.saveFile);
  } else {
    backend = std::make_unique<state::MemoryBackend>(medium_);
  }
  auto opened = state::openSavedGame(std::move(backend));
  if (!opened && opened.fault() == state::StoreFault::NewerVersion) {
    throw SimError((options_.saveFile ? options_.saveFile->string() + ": " : std::string()) + opened.error() +
                   "; it is left as it was, unplayed");
  }
  if (!opened) {
    throw SimError("cannot open the store" +
                   (options_.saveFile ? " " + options_.saveFile->string() : std::string()) + ": " + opened.error());
  }
  store_ = std::make_unique<state::Store>(std::move(*opened));
}

void SimGame::makeServices(const platform::HeadlessServices* previous) {
  auto services = std::make_unique<platform::HeadlessServices>();
  if (previous) {
    // A reopened app sees the same wall clock and goes on with the same draws;
    // real time since start begins again, as in a new process.
    services->clock.setNow(previous->clock.now());
    services->random = previous->random;
  } else {
    services->random.seed(options_.seed);
  }
  services->device.setSystemLanguage(options_.language == "ru" ? "Russian" : "English");
  services->log.setEcho(options_.verbose);
  services->localisation.setLog(&services->log);
  services->services.store = store_.get();
  services->services.unseen = true;  // nothing draws the sim's scenes
  services_ = std::move(services);
}

void SimGame::boot() {
  paused_ = false;
  auto app = std::make_unique<GameApp>(services_->services, options_.dataDir.string());
  if (options_.fast) {
    app->startGame();
  } else {
    app->start();
  }
  // The member is set only after the start call returns. If loading throws during a restart, app_
  // stays null and running() reports false.
  app_ = std::move(app);
}

state::Store& SimGame::store() {
  if (!store_) throw SimError("the store is not open (the last restart failed)");
  return *store_;
}

GameApp& SimGame::live() {
  if (!app_) throw SimError("the game is not running (the last restart failed)");
  return *app_;
}

void SimGame::runFrames(std::int64_t count) {
  // Checks once that a game exists, so a dead game throws even for a count of zero.
  live();
  for (std::int64_t i = 0; i < count; ++i) {
    app_->frame(kFrameTime);
    // Nothing draws the changes here; dropping them keeps the lists short.
    if (platform::Scene* s = app_->scene(); s && (framesRun_ & 63) == 0) (void)s->drainChanges();
    // Counted after the drain test above, which therefore fires at frames 0, 64, 128 and so on,
    // across restarts too.
    ++framesRun_;
  }
}

void SimGame::advanceClock(double seconds) { services_->clock.advance(seconds); }

void SimGame::pause() {
  live().pause();
  paused_ = true;
}

void SimGame::resume() {
  live().resume();
  paused_ = false;
}

void SimGame::quit() {
  if (app_) app_->quit();
}

void SimGame::restart() {
  quit();
  app_.reset();
  // The new process reads the store back from its medium.
  store_.reset();
  openStore();
  // The old services are held until makeServices() has copied their clock and random state. If
  // openStore() throws before this, services_ still has them, so a later restart can try again.
  auto previous = std::move(services_);
  makeServices(previous.get());
  previous.reset();
  boot();
}

}  // namespace tt::sim

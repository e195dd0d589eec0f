/*
 * Runs the whole game without a screen for scenario tests. The memory medium outlives both the
 * store and the app, so reopening means dropping the app, building a new store over the same
 * medium and starting a new app on it. The services hold a plain pointer to the current store, so
 * the app has to be gone before the store is replaced. Time moves only when a test steps frames or
 * advances the virtual clock, and lookups throw when their target is missing.
 */
#include "support/GameHarness.h"

#include <cmath>
#include <stdexcept>

#include "state/Flags.h"
#include "state/Keys.h"
#include "state/SavedGame.h"

namespace tt::testing {

namespace {
constexpr const char* kDataDir = TUBER_SOURCE_DIR "/data";
}

// Clock, random seed and saved entries are set before the store opens and the app starts, so both
// see them from the beginning. try_emplace leaves a LearnEnd entry that the saved game already has
// as it is.
GameHarness::GameHarness(Options options) {
  services_.clock.setNow(options.now);
  services_.random.seed(7);
  medium_.entries = std::move(options.saved);
  if (!options.introduction) medium_.entries.strings.try_emplace(std::string(state::keys::kLearnEnd), state::kYes);
  openStore();
  if (options.start) start();
}

GameHarness::~GameHarness() { app_.reset(); }

// Replacing store_ destroys the previous store along with whatever it had not saved, and the
// services are then pointed at the new one.
void GameHarness::openStore() {
  auto opened = state::openSavedGame(std::make_unique<state::MemoryBackend>(medium_));
  if (!opened) throw std::runtime_error("the test store cannot be opened: " + opened.error());
  store_ = std::make_unique<state::Store>(std::move(*opened));
  services_.services.store = store_.get();
}

// Does nothing when the app already runs.
void GameHarness::start() {
  if (app_) return;
  app_ = std::make_unique<GameApp>(services_.services, kDataDir);
  app_->startGame();
}

Scene& GameHarness::scene() {
  Scene* running = app_ ? app_->scene() : nullptr;
  if (!running) throw std::runtime_error("no scene is running");
  return *running;
}

GamesManager& GameHarness::manager() {
  GamesManager* running = app_ ? app_->manager() : nullptr;
  if (!running) throw std::runtime_error("the game scene is not running");
  return *running;
}

// Needs a started app, as app_ is used without a check.
void GameHarness::frames(int count, float dt) {
  for (int i = 0; i < count; ++i) {
    app_->frame(dt);
    // Nothing draws the changes; dropping them keeps the lists short.
    if (Scene* s = app_->scene(); s && (i & 63) == 63) (void)s->drainChanges();
  }
}

// Rounds up to whole frames: 1 second gives 60. The small subtraction keeps a quotient a hair
// above a whole number from costing an extra frame.
void GameHarness::seconds(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

Node& GameHarness::node(std::string_view path) {
  Node* found = scene().findPath(path);
  if (!found) throw std::runtime_error("no node at " + std::string(path));
  return *found;
}

Label& GameHarness::label(std::string_view path) {
  Label* found = node(path).label();
  if (!found) throw std::runtime_error(std::string(path) + " has no label");
  return *found;
}

std::string GameHarness::text(std::string_view path) { return label(path).text(); }

bool GameHarness::shown(std::string_view path) { return node(path).shown(); }

// The wallet is changed by the difference: to reach 100 from 40 it adds 60, and a lower target
// adds a negative amount.
void GameHarness::setBalance(economy::Currency currency, std::int64_t balance) {
  economy::Wallet& wallet = manager().wallet;
  wallet.Add(currency, balance - wallet.Balance(currency));
}

void GameHarness::setComrades(std::string_view total) {
  store().setString(state::keys::kCurrentComrades, total);
  manager().wallet.Load(store());
}

void GameHarness::setPotato(int biome, std::string total) { manager().wallet.SetPotato(biome, std::move(total)); }

CommandResult GameHarness::tap(std::string_view path) { return scene().tap(node(path)); }

void GameHarness::away(double seconds) {
  app_->pause();
  services_.clock.advance(seconds);
  app_->resume();
}

void GameHarness::restart() { restartAfter(0); }

// quit() runs while the app and its store still exist, then the clock moves with no app to notice
// it.
void GameHarness::restartAfter(double seconds) {
  app_->quit();
  app_.reset();
  services_.clock.advance(seconds);
  openStore();
  start();
}

// Leaves out quit(), so nothing gets a last chance to save, and the clock stays where it was.
void GameHarness::crashAndReopen() {
  app_.reset();
  openStore();
  start();
}

// At 250 ms past the second the clock moves on by 0.75 s; on a whole second it stays put.
void GameHarness::toWholeSecond() {
  state::LocalDateTime now = services_.clock.now();
  if (now.millisecond == 0) return;
  services_.clock.advance((1000 - now.millisecond) / 1000.0);
  now = services_.clock.now();
  now.millisecond = 0;  // the advance may leave a rounding rest
  services_.clock.setNow(now);
}

}  // namespace tt::testing

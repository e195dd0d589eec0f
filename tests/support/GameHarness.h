#pragma once
// The whole game, headless, for scenario tests: test services (virtual clock,
// seeded random draws, scripted rewarded videos, recorded reminders and
// sounds), a store on a memory medium that outlives restarts, and a GameApp
// started straight in the game scene. Helpers step frames, tap buttons and
// read labels by scene path ("Tab_3/Buy_biom_3").

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "lifecycle/GameApp.h"
#include "lifecycle/GamesManager.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/MemoryBackend.h"
#include "state/Store.h"

namespace tt::testing {

class GameHarness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  struct Options {
    state::LocalDateTime now{2024, 1, 1, 12, 0, 0, 0};
    bool start = true;  // false: set up the store first, then start()
    state::StoreContents saved{};  // what the medium holds before the store opens (a saved game)
    // A new game starts with the guided introduction; tests about something
    // else start past it (a saved game of their own keeps its own state).
    bool introduction = false;
  };

  GameHarness() : GameHarness(Options{}) {}
  explicit GameHarness(Options options);
  ~GameHarness();

  // Boots the game scene (when the options said not to yet).
  void start();
  bool started() const { return app_ != nullptr; }

  platform::HeadlessServices& services() { return services_; }
  state::Store& store() { return *store_; }
  state::MemoryMedium& medium() { return medium_; }
  GameApp& app() { return *app_; }
  Scene& scene();
  GamesManager& manager();

  void frames(int count, float dt = kFrame);
  // Frames of 1/60 s covering `seconds`.
  void seconds(double seconds);

  // The node at the path; throws when there is none.
  Node& node(std::string_view path);
  Label& label(std::string_view path);
  std::string text(std::string_view path);
  bool shown(std::string_view path);
  CommandResult tap(std::string_view path);
  // Sets a balance of the running game, as if it had been earned.
  void setBalance(economy::Currency currency, std::int64_t balance);
  // Sets the comrades of the running game, as a save that held them opens.
  void setComrades(std::string_view total);
  // Biome `biome`'s potato (1 to 5), as its label then shows it.
  void setPotato(int biome, std::string total);

  // Pause, time away without frames, resume.
  void away(double seconds);
  // Quit, then a new game over the saved store (what was not saved is lost),
  // as closing and reopening the app does. The clock goes on.
  void restart();
  // Quit, `seconds` pass with the app closed, then reopen.
  void restartAfter(double seconds);
  // The app dies without a quit (a killed tab, a crash), then reopens: only
  // what the last save made durable comes back.
  void crashAndReopen();
  // Moves the clock on to the next whole second: saved time stamps have
  // whole seconds, so exact times away need a pause on one.
  void toWholeSecond();

 private:
  void openStore();

  platform::HeadlessServices services_;
  state::MemoryMedium medium_;
  std::unique_ptr<state::Store> store_;
  std::unique_ptr<GameApp> app_;
};

}  // namespace tt::testing

// ns per frame of the whole game with all 50 producers open and automatic at
// mixed cycle lengths (deliveries, pop-ups, OI awards, the buy checks every
// half second), against the same game at rest as the baseline: only the first
// producer open and idle. Each timed frame is what the app does every frame:
// the scene's frame and handing over its change list. The mission slots stand
// on the panel in every case; "missions refreshing" holds them on missions
// whose counters the producers raise every cycle, priced out of reach, so
// every slot recomputes its progress every 0.1 s, against the same table with
// the slots hidden.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "lifecycle/GameApp.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/headless/HeadlessServices.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "summary_reporter.h"

namespace {

namespace keys = tt::state::keys;

constexpr float kFrame = 1.0f / 60;
// Cycle lengths by place in the biome: fast ones (a marker, no pop-ups) to a
// minute. Chosen so the pop-ups alive at once stay inside the effect pool.
constexpr float kCycles[10] = {0.1f, 0.2f, 0.25f, 1, 2, 3, 5, 10, 30, 60};

struct Game {
  tt::platform::HeadlessServices services;
  std::unique_ptr<tt::GameApp> app;

  enum class Table { AtRest, AllOpenIdle, AllAuto };
  enum class Missions { AsStarted, Refreshing, Hidden };

  explicit Game(Table table, Missions missions = Missions::AsStarted) {
    const bool allOpen = table != Table::AtRest;
    tt::state::Store& store = services.store;
    store.setString(keys::kLearnEnd, "yes");
    store.setString(keys::kFirstGame, "yes");
    store.setInt(keys::kLevelPlayer, 2);  // OI awards on
    if (allOpen) {
      for (int n = 1; n <= 50; ++n) {
        const std::string name = "Card_" + std::to_string(n);
        store.setString(keys::isOpen(name), "yes");
        store.setString(keys::isOpenFirst(name), "yes");
        if (table == Table::AllAuto) store.setString(keys::isAuto(name), "yes");
        store.setString(keys::allCount(name), "10");
        store.setString(keys::previosly(name), "2");
        store.setFloat(keys::time(name), kCycles[(n - 1) % 10]);
      }
      for (int k = 2; k <= 5; ++k) store.setString(keys::openBiom(k), "yes");
    } else {
      store.setString(keys::isOpen("Card_1"), "yes");
      store.setString(keys::allCount("Card_1"), "10");
    }
    if (missions == Missions::Refreshing) {
      // Level 2's sub-missions 2 … 4 claimed: the slots take 1, 5 and 6, on
      // the counters of producers 1, 3 and 2.
      for (int n = 2; n <= 4; ++n) store.setString(keys::submission(n), "no");
    }
    app = std::make_unique<tt::GameApp>(services.services, TUBER_SOURCE_DIR "/data");
    app->startGame();
    for (tt::MissionBehaviour* slot : app->manager()->missionBoard.slots) {
      if (missions == Missions::Refreshing) slot->priceMission = "999ZZ";
      if (missions == Missions::Hidden) slot->node().setActive(false);
    }
    for (int i = 0; i < 120; ++i) frame();  // past the first frames' start-up
  }

  void frame() {
    app->frame(kFrame);
    benchmark::DoNotOptimize(app->scene()->drainChanges());
  }
};

void Run(benchmark::State& state, Game::Table table, Game::Missions missions = Game::Missions::AsStarted) {
  Game game(table, missions);
  for (auto _ : state) game.frame();
  state.counters["pool_warnings"] = static_cast<double>(game.services.log.countContaining("exceeds cache size"));
  int running = 0;
  for (tt::ObjectBehaviour* p : game.app->manager()->allObjects) running += p->isAuto && p->node().shown() ? 1 : 0;
  state.counters["auto_producers"] = running;
  int refreshing = 0;
  for (tt::MissionBehaviour* slot : game.app->manager()->missionBoard.slots) {
    refreshing += slot->node().shown() && !slot->Complete() ? 1 : 0;
  }
  state.counters["slots_refreshing"] = refreshing;
}

void BM_Frame_AllProducersAuto(benchmark::State& state) { Run(state, Game::Table::AllAuto); }
// The same table shown but idle: what the engine's frame costs for the cards
// alone, so the difference is the producers' own work.
void BM_Frame_AllProducersIdle(benchmark::State& state) { Run(state, Game::Table::AllOpenIdle); }
void BM_Frame_AtRest(benchmark::State& state) { Run(state, Game::Table::AtRest); }
void BM_Frame_AllAutoMissionsRefreshing(benchmark::State& state) {
  Run(state, Game::Table::AllAuto, Game::Missions::Refreshing);
}
void BM_Frame_AllAutoMissionsHidden(benchmark::State& state) {
  Run(state, Game::Table::AllAuto, Game::Missions::Hidden);
}

BENCHMARK(BM_Frame_AllProducersAuto);
BENCHMARK(BM_Frame_AllProducersIdle);
BENCHMARK(BM_Frame_AtRest);
BENCHMARK(BM_Frame_AllAutoMissionsRefreshing);
BENCHMARK(BM_Frame_AllAutoMissionsHidden);

// Prints the usual table, then ns per frame and the ratio to the baseline.
class FrameReporter : public bench::SummaryReporter {
  void PrintSummary() const override {
    const double* all = nanoseconds("BM_Frame_AllProducersAuto");
    const double* rest = nanoseconds("BM_Frame_AtRest");
    if (all == nullptr || rest == nullptr) return;
    std::printf("\n%-28s %14s %14s %8s\n", "frame", "ns/frame", "at rest ns", "ratio");
    std::printf("%-28s %14.0f %14.0f %7.1fx\n", "50 producers, auto, mixed", *all, *rest, *all / *rest);
    if (const double* idle = nanoseconds("BM_Frame_AllProducersIdle")) {
      std::printf("%-28s %14.0f %14.0f %7.1fx\n", "50 producers, shown, idle", *idle, *rest, *idle / *rest);
      std::printf("the producers' own work: %.0f ns per frame\n", *all - *idle);
    }
    const double* refreshing = nanoseconds("BM_Frame_AllAutoMissionsRefreshing");
    const double* hidden = nanoseconds("BM_Frame_AllAutoMissionsHidden");
    if (refreshing != nullptr && hidden != nullptr) {
      std::printf("%-28s %14.0f %14.0f %7.1fx\n", "50 auto, 3 slots refreshing", *refreshing, *rest,
                  *refreshing / *rest);
      std::printf("the mission slots' own work: %.0f ns per frame (against the slots hidden, %.0f ns)\n",
                  *refreshing - *hidden, *hidden);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FrameReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

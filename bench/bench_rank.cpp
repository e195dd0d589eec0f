// ns for the rank-up: the claim of the level chest (GetReward on the carrier
// slot holding it) with the reset that follows — the table of fifty
// producers, the biome resources, the comrades and the missions back to their
// start, the level raised and the game saved. The table is grown first
// (every producer open with a count, every biome bought) at level 50. The
// baseline is the claim of the same chest kind, chest_3, without the reset.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "content/Content.h"
#include "lifecycle/GameApp.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/headless/HeadlessServices.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "bench_game.h"
#include "summary_reporter.h"

namespace {

namespace keys = tt::state::keys;

constexpr int kLevel = 50;

struct Game : BenchGame {
  Game()
      : BenchGame([](tt::state::Store& s) {
          for (int b = tt::content::kFirstBoughtBiome; b <= tt::content::kBiomeCount; ++b) s.setString(keys::openBiom(b), "yes");
        }) {}

  // A grown table at kLevel with its bar full and the level chest in the window.
  void growAndHoldLevelChest() {
    tt::state::Store& s = services.store;
    s.setInt(keys::kLevelPlayer, kLevel);
    s.setInt(keys::kCurStep, 14);
    for (tt::ObjectBehaviour* producer : manager().allObjects) {
      const std::string& name = producer->producerName();
      s.setString(keys::isOpen(name), "yes");
      s.setString(keys::isOpenFirst(name), "yes");
      producer->node().setActive(true);
      producer->countObj->setText("12.5K");
      producer->isAuto = true;
    }
    carrier().CalculateLevelChest();
    manager().windows.lootBox->addAnimator().setBool("isReward", false);
    // A claim starts the loot-box's timed close; no frame runs between the
    // claims here, so those would pile up.
    manager().StopAllCoroutines();
  }
  void holdChestThree() {
    services.store.setInt(keys::kLevelPlayer, kLevel);
    carrier().CalculateChestFree("chest_3");
    manager().windows.lootBox->addAnimator().setBool("isReward", false);
    manager().StopAllCoroutines();
  }
};

void BM_RankUp(benchmark::State& state) {
  Game game;
  tt::Node& carrier = game.carrier().node();
  for (auto _ : state) {
    state.PauseTiming();
    game.growAndHoldLevelChest();
    state.ResumeTiming();
    game.manager().chestClaim.GetReward(&carrier);
  }
  if (game.services.store.getInt(keys::kLevelPlayer) != kLevel + 1) state.SkipWithError("no rank-up");
}

void BM_ChestThreeAlone(benchmark::State& state) {
  Game game;
  tt::Node& carrier = game.carrier().node();
  for (auto _ : state) {
    state.PauseTiming();
    game.holdChestThree();
    state.ResumeTiming();
    game.manager().chestClaim.GetRewardFree(&carrier);
  }
}

BENCHMARK(BM_RankUp);
BENCHMARK(BM_ChestThreeAlone);

class RankReporter : public bench::SummaryReporter {
  void PrintSummary() const override {
    const double* rankUp = nanoseconds("BM_RankUp");
    const double* chest = nanoseconds("BM_ChestThreeAlone");
    if (rankUp == nullptr || chest == nullptr) return;
    std::printf("\n%-40s %12s %14s %8s\n", "the level chest's claim and rank-up", "ns", "chest alone ns", "ratio");
    std::printf("%-40s %12.0f %14.0f %7.1fx\n", "grown table, level 50 (target <= 5 ms)", *rankUp, *chest,
                *rankUp / *chest);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RankReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

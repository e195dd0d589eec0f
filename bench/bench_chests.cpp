// ns to claim a chest of 200 cards: from the claim control (GetRewardFree on
// the carrier slot) to the last card drawn, with OI and gold credited, the
// cards split into rarities, three groups a rarity given to cards, their
// copies saved and their reward entries filled. At level 50 with chest_6,
// every rarity draws. Measured with every card already found (the common
// case) and with none found (each first copy applies its level, refreshing
// what reads it). The baseline is the draw alone: the pure split and choice
// of the same cards, without the game.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "chests/CardDraw.h"
#include "content/Content.h"
#include "lifecycle/GameApp.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"
#include "bench_game.h"
#include "summary_reporter.h"

namespace {

namespace keys = tt::state::keys;

constexpr int kLevel = 50;
constexpr int kCards = 200;

struct Game : BenchGame {
  Game()
      : BenchGame([](tt::state::Store& s) {
          s.setInt(keys::kLevelPlayer, kLevel);
        }) {}

  // The chest shown again as before its claim.
  void holdChest() {
    tt::MissionBehaviour& slot = carrier();
    slot.CalculateChestFree("chest_6");
    tt::chests::ChestContents contents = manager().chestOpening.Shown();
    contents.cards = kCards;
    manager().chestOpening.Hold(contents);
    manager().windows.lootBox->addAnimator().setBool("isReward", false);
    // A claim starts the loot-box's timed close; no frame runs between the
    // claims here, so those would pile up.
    manager().StopAllCoroutines();
  }
  void forgetCards() {
    for (int n = 1; n <= tt::content::kCardCount; ++n) services.store.setInt(keys::level("Card_" + std::to_string(n)), 0);
  }
};

void Claim(benchmark::State& state, bool firstCards) {
  Game game;
  tt::Node& carrier = game.carrier().node();
  game.holdChest();
  game.manager().chestClaim.GetRewardFree(&carrier);  // every card found once
  for (auto _ : state) {
    state.PauseTiming();
    game.holdChest();
    if (firstCards) game.forgetCards();
    state.ResumeTiming();
    game.manager().chestClaim.GetRewardFree(&carrier);
  }
  if (game.manager().chestOpening.Queued().size() < 3) state.SkipWithError("the chest gave no cards");
}

void BM_ClaimChest200(benchmark::State& state) { Claim(state, false); }
void BM_ClaimChest200_FirstCopies(benchmark::State& state) { Claim(state, true); }

void BM_DrawAlone200(benchmark::State& state) {
  Game game;
  const tt::content::Content& content = game.app->content();
  const tt::content::ChestConfig& chest = *content.chests.Find("chest_6");
  tt::platform::Random random(7u);
  for (auto _ : state) {
    const auto split = tt::chests::SplitRarities(content.chests, chest, kCards, kLevel, random);
    benchmark::DoNotOptimize(tt::chests::DrawChestCards(content.cards, split, kLevel, false, random));
  }
}

BENCHMARK(BM_ClaimChest200);
BENCHMARK(BM_ClaimChest200_FirstCopies);
BENCHMARK(BM_DrawAlone200);

class ChestsReporter : public bench::SummaryReporter {
  void PrintSummary() const override {
    const double* claim = nanoseconds("BM_ClaimChest200");
    const double* first = nanoseconds("BM_ClaimChest200_FirstCopies");
    const double* draw = nanoseconds("BM_DrawAlone200");
    if (claim == nullptr || draw == nullptr) return;
    std::printf("\n%-40s %12s %14s %8s\n", "claiming a chest of 200 cards", "ns", "draw alone ns", "ratio");
    std::printf("%-40s %12.0f %14.0f %7.1fx\n", "cards found before (target <= 1 ms)", *claim, *draw, *claim / *draw);
    if (first) std::printf("%-40s %12.0f %14.0f %7.1fx\n", "no card found before", *first, *draw, *first / *draw);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ChestsReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

// ns to take a sub-mission: a slot whose sub-mission is free again sets
// itself up (looks the line up in the sheet's index, reads its texts, takes
// the flag, shows the mission and starts its refresh), at level 20 in the
// middle of the sheet. The baseline is what taking one cost when the sheet was
// split again for every sub-mission taken: all lines at line feed, every
// field at ';', then the first line whose key matches.
//
// Also ns to price a rising mission far past the sheet's last level, against
// raising the price one level at a time as it once was.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "content/MissionsConfig.h"
#include "numbers/ForConvertNumbers.h"
#include "lifecycle/GameApp.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"
#include "bench_game.h"
#include "summary_reporter.h"

namespace {

namespace keys = tt::state::keys;

constexpr int kLevel = 20;

struct Game : BenchGame {
  Game()
      : BenchGame([](tt::state::Store& s) {
          s.setInt(keys::kLevelPlayer, kLevel);
        }) {}
  tt::MissionBehaviour& lastSlot() { return *manager().missionBoard.slots.back(); }
};

void BM_TakeSubMission(benchmark::State& state) {
  Game game;
  tt::MissionBehaviour& slot = game.lastSlot();
  const std::string flag = keys::submission(slot.subMission);
  for (auto _ : state) {
    game.services.store.setString(flag, "");
    slot.SetUpInformation();
    benchmark::DoNotOptimize(slot.nameImageMission.data());
  }
  if (slot.subMission != 3) state.SkipWithError("the slot took another sub-mission");
}

// The sheet split whole for one look-up.
std::vector<std::string> SplitAndFind(std::string_view sheet, std::string_view key) {
  std::vector<std::vector<std::string>> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= sheet.size(); ++i) {
    if (i < sheet.size() && sheet[i] != '\n') continue;
    std::vector<std::string> fields;
    const std::string_view line = sheet.substr(start, i - start);
    std::size_t from = 0;
    for (std::size_t j = 0; j <= line.size(); ++j) {
      if (j < line.size() && line[j] != ';') continue;
      fields.emplace_back(line.substr(from, j - from));
      from = j + 1;
    }
    lines.push_back(std::move(fields));
    start = i + 1;
  }
  for (auto& fields : lines) {
    if (!fields.empty() && fields[0] == key) return fields;
  }
  return {};
}

void BM_TakeSubMission_SplittingTheSheet(benchmark::State& state) {
  Game game;
  const std::string& sheet = game.app->content().missions.sheet;
  const std::string key = std::to_string(kLevel) + "_3";
  for (auto _ : state) benchmark::DoNotOptimize(SplitAndFind(sheet, key));
}

constexpr int kFarLevel = 2000;
constexpr std::string_view kRisingPrice = "21M";  // 99_7, units of Card_50
constexpr std::string_view kRisingCounter = "Card_50_allCount";

void BM_PriceFarPastTheSheet(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(tt::content::PriceAtLevel(kRisingPrice, kFarLevel, kRisingCounter));
}

void BM_PriceFarPastTheSheet_OneLevelAtATime(benchmark::State& state) {
  for (auto _ : state) {
    std::string price(kRisingPrice);
    for (int beyond = kFarLevel - tt::content::kSheetLastLevel; beyond > 0; --beyond)
      price = tt::ForConvertNumbers::ConvertNumbersFactor(price, tt::content::kPriceRisePerLevel);
    benchmark::DoNotOptimize(price);
  }
}

// The largest stored level: the price stops at the top of the notation.
void BM_PriceAtTheLargestLevel(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(tt::content::PriceAtLevel(kRisingPrice, std::numeric_limits<int>::max(), kRisingCounter));
}

BENCHMARK(BM_TakeSubMission);
BENCHMARK(BM_TakeSubMission_SplittingTheSheet);
BENCHMARK(BM_PriceFarPastTheSheet);
BENCHMARK(BM_PriceFarPastTheSheet_OneLevelAtATime);
BENCHMARK(BM_PriceAtTheLargestLevel);

class MissionsReporter : public bench::SummaryReporter {
  void PrintSummary() const override {
    const double* take = nanoseconds("BM_TakeSubMission");
    const double* split = nanoseconds("BM_TakeSubMission_SplittingTheSheet");
    if (take != nullptr && split != nullptr) {
      std::printf("\n%-32s %12s %16s %8s\n", "taking a sub-mission", "ns", "split sheet ns", "ratio");
      std::printf("%-32s %12.0f %16.0f %7.1fx\n", "level 20, sub-mission 3", *take, *split, *split / *take);
    }
    const double* price = nanoseconds("BM_PriceFarPastTheSheet");
    const double* stepwise = nanoseconds("BM_PriceFarPastTheSheet_OneLevelAtATime");
    if (price != nullptr && stepwise != nullptr) {
      std::printf("\n%-32s %12s %16s %8s\n", "a rising price", "ns", "level by level", "ratio");
      std::printf("%-32s %12.0f %16.0f %7.1fx\n", "21M at level 2000", *price, *stepwise, *stepwise / *price);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MissionsReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

#pragma once
// The lifetime counters behind the production achievements: units of
// "Card_19" and "Card_31" and the potato of each biome. Each delivery or
// purchase raises the matching counter and reports the achievement once the
// counter reaches its threshold.

#include <span>
#include <string>
#include <string_view>

#include "numbers/SuffixValue.h"
#include "production/ProducerTable.h"
#include "state/StoreKey.h"

namespace tt::state {
class Store;
}

namespace tt::production {

struct AchievementCounter {
  std::string_view name;       // what a counter name must be ("Card_19", "potato_1")
  state::StoreKey key;         // the saved counter
  std::string_view threshold;  // suffix number
  ProductionAchievement achievement;  // what reaching the threshold completes
};

// The table in match order; "potato_1" has two rows (two achievements).
std::span<const AchievementCounter> AchievementCounters();

// Whether any counter has this name.
bool HasAchievementCounter(std::string_view name);

// Raises the counters whose name matches by `plusMoney` and reports each
// achievement whose threshold the counter reached (the manager reports once).
void CountAchievement(ProductionHost& host, state::Store& store, std::string_view name,
                      std::string_view plusMoney);
void CountAchievement(ProductionHost& host, state::Store& store, std::string_view name,
                      const numbers::SuffixValue& plus);

// A counter as one writer last wrote it, so each delivery adds to the held
// value instead of reading the text back; the stored text is read again only
// when it is no longer the one written here (a rank-up reset, a restore).
struct CounterTally {
  std::string text;
  numbers::SuffixValue value;
  bool read = false;
};
// CountAchievement for a writer that keeps a tally of the counter it raises.
void CountAchievement(ProductionHost& host, state::Store& store, std::string_view name,
                      const numbers::SuffixValue& plus, CounterTally& tally);

}  // namespace tt::production

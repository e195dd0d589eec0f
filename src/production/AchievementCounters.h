#pragma once
// The lifetime counters behind the production achievements: units of
// "Card_19" and "Card_31" and the potato of each biome. Each delivery or
// purchase raises the matching counter and reports the achievement once the
// counter reaches its threshold.

#include <cstdint>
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

// A counter as one writer holds it, so each delivery adds to the held value
// instead of reading the text back. The stored text is read again only when
// it is no longer the one written here (a rank-up reset, a restore).
struct CounterTally {
  std::string text;                    // what was last written
  numbers::SuffixValue value;          // the count, ahead of `text` while pending
  const state::StoreKey* key = nullptr;
  bool read = false;
  bool pending = false;                // `value` is not in the store yet
  std::uint32_t reported = 0;          // the rows (by place in the table) already reported
};
// CountAchievement for a writer that keeps a tally: the counter is raised
// and the achievements reported at once, but its text reaches the store only
// at WriteTally, so several deliveries in a row make one text. The manager
// reports an achievement once, so the tally tells it each one only once.
void CountAchievement(ProductionHost& host, state::Store& store, std::string_view name,
                      const numbers::SuffixValue& plus, CounterTally& tally);
void WriteTally(state::Store& store, CounterTally& tally);

}  // namespace tt::production

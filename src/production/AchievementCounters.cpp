/*
 * Adds delivered or bought amounts to saved counters and tells the host when a threshold is met.
 * One static table drives both the name lookup and the counting. Amounts are suffix-number
 * strings, so the sums and comparisons go through ForConvertNumbers.
 */
#include "production/AchievementCounters.h"

#include <array>

#include "numbers/ForConvertNumbers.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::production {
namespace {

// Built once on first use and kept for the program's life, so spans and views into it stay valid.
// Rows that share a key must stay adjacent, because CountAchievement remembers only the last key
// raised.
const std::array<AchievementCounter, 8>& Counters() {
  using state::keys::achivPotato;
  static const std::array<AchievementCounter, 8> counters = {{
      {"Card_19", std::string(state::keys::kAchivCard19), "10M", ProductionAchievement::Card19},
      {"Card_31", std::string(state::keys::kAchivCard31), "10JJ", ProductionAchievement::Card31},
      {"potato_1", achivPotato(1), "10M", ProductionAchievement::Potato1},
      {"potato_1", achivPotato(1), "1XXX", ProductionAchievement::Potato1Part2},
      {"potato_2", achivPotato(2), "10BB", ProductionAchievement::Potato2},
      {"potato_3", achivPotato(3), "10FF", ProductionAchievement::Potato3},
      {"potato_4", achivPotato(4), "10JJ", ProductionAchievement::Potato4},
      {"potato_5", achivPotato(5), "10NN", ProductionAchievement::Potato5},
  }};
  return counters;
}

}  // namespace

std::span<const AchievementCounter> AchievementCounters() { return Counters(); }

bool HasAchievementCounter(std::string_view name) {
  for (const AchievementCounter& counter : Counters()) {
    if (counter.name == name) return true;
  }
  return false;
}

void CountAchievement(ProductionHost& host, state::Store& store, std::string_view name,
                      std::string_view plusMoney) {
  std::string_view raised;  // a counter with two achievements is raised once
  for (const AchievementCounter& counter : Counters()) {
    if (counter.name != name) continue;
    if (raised != counter.key) {
      // A counter not saved yet starts from "0".
      store.setString(counter.key, ForConvertNumbers::FormatMoney(plusMoney, store.viewString(counter.key, "0")));
      raised = counter.key;
    }
    // For "potato_1" the first row raises the counter and tests 10M; the second only tests 1XXX.
    // Past a threshold, the host is told again on later calls.
    if (ForConvertNumbers::IsMoney(store.viewString(counter.key), counter.threshold))
      host.ProductionAchievementReached(counter.achievement);
  }
}

}  // namespace tt::production

/*
 * Adds delivered or bought amounts to saved counters and reports the achievements whose thresholds
 * they have reached. Each CountAchievement overload ends in Count, which walks the table, raises
 * the matching counter once and tests the sum against each matching row. Without a tally the sum
 * goes to the store at once; with one it waits in the tally until WriteTally, so such raises must
 * be followed by that call. The table and its parsed thresholds are shared statics built on first
 * use.
 */
#include "production/AchievementCounters.h"

#include <array>

#include "state/Keys.h"
#include "state/Store.h"

namespace tt::production {
namespace {

// The rows keep fixed addresses once built: the returned span, the key pointers held in tallies
// and the row numbers worked out from addresses rely on that.
const std::array<AchievementCounter, 8>& Counters() {
  using state::keys::achivPotato;
  static const std::array<AchievementCounter, 8> counters = {{
      {"Card_19", state::StoreKey(std::string(state::keys::kAchivCard19)), "10M", ProductionAchievement::Card19},
      {"Card_31", state::StoreKey(std::string(state::keys::kAchivCard31)), "10JJ", ProductionAchievement::Card31},
      {"potato_1", state::StoreKey(achivPotato(1)), "10M", ProductionAchievement::Potato1},
      {"potato_1", state::StoreKey(achivPotato(1)), "1XXX", ProductionAchievement::Potato1Part2},
      {"potato_2", state::StoreKey(achivPotato(2)), "10BB", ProductionAchievement::Potato2},
      {"potato_3", state::StoreKey(achivPotato(3)), "10FF", ProductionAchievement::Potato3},
      {"potato_4", state::StoreKey(achivPotato(4)), "10JJ", ProductionAchievement::Potato4},
      {"potato_5", state::StoreKey(achivPotato(5)), "10NN", ProductionAchievement::Potato5},
  }};
  return counters;
}

// The thresholds as numbers, read once.
const numbers::SuffixValue& Threshold(const AchievementCounter& counter) {
  static const auto thresholds = [] {
    std::array<numbers::SuffixValue, 8> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = numbers::SuffixValue::Parse(Counters()[i].threshold);
    return values;
  }();
  // The row number is the distance from the table's start, so `counter` must refer to an element
  // of Counters(), not to a copy.
  return thresholds[static_cast<std::size_t>(&counter - Counters().data())];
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
  CountAchievement(host, store, name, numbers::SuffixValue::Parse(plusMoney));
}

namespace {

// The counter's value before this raise: the tally while the store still
// holds the text it made, else the stored text read again.
numbers::SuffixValue Before(const state::Store& store, const state::StoreKey& key, CounterTally* tally) {
  const std::string_view stored = store.viewString(key, "0");
  if (tally == nullptr) return numbers::SuffixValue::Parse(stored);
  // With "5" stored and raises of 3 and then 2, the first leaves value 8 beside text "5"; the
  // second finds the text unchanged and starts from 8. A reset to "0" in between makes the texts
  // differ, so counting restarts from 0.
  if (!tally->read || tally->key != &key || stored != tally->text) {
    tally->value = numbers::SuffixValue::Parse(stored);
    tally->text.assign(stored);
  }
  return tally->value;
}

void Count(ProductionHost& host, state::Store& store, std::string_view name, const numbers::SuffixValue& plus,
           CounterTally* tally) {
  const state::StoreKey* raised = nullptr;  // a counter with two achievements is raised once
  numbers::SuffixValue counted;
  for (const AchievementCounter& counter : Counters()) {
    if (counter.name != name) continue;
    // The two "potato_1" rows hold separate keys with the same text, so texts are compared, not
    // addresses; the second row tests the same sum against "1XXX".
    if (raised == nullptr || raised->text() != counter.key.text()) {
      counted = numbers::SuffixValue::Sum(plus, Before(store, counter.key, tally));
      if (tally != nullptr) {
        // Its text stays the stored one until WriteTally, which tells a
        // later raise whether anyone else wrote the counter meanwhile.
        tally->value = counted;
        tally->key = &counter.key;
        tally->read = true;
        tally->pending = true;
      } else {
        store.setString(counter.key, counted.Text());
      }
      raised = &counter.key;
    }
    if (!counted.AtLeast(Threshold(counter))) continue;
    if (tally != nullptr) {
      // The row at index 3 uses bit value 8. Bits stay set even if the counter is reset later.
      const std::uint32_t row = 1u << static_cast<unsigned>(&counter - Counters().data());
      if ((tally->reported & row) != 0) continue;
      tally->reported |= row;
    }
    host.ProductionAchievementReached(counter.achievement);
  }
}

}  // namespace

void CountAchievement(ProductionHost& host, state::Store& store, std::string_view name,
                      const numbers::SuffixValue& plus) {
  Count(host, store, name, plus, nullptr);
}

void CountAchievement(ProductionHost& host, state::Store& store, std::string_view name,
                      const numbers::SuffixValue& plus, CounterTally& tally) {
  Count(host, store, name, plus, &tally);
}

void WriteTally(state::Store& store, CounterTally& tally) {
  if (!tally.pending || tally.key == nullptr) return;
  tally.text = tally.value.Text();
  // Stored text and tally text now agree, so the next raise continues from the held value without
  // parsing.
  store.setString(*tally.key, tally.text);
  tally.pending = false;
}

}  // namespace tt::production

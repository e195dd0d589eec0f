#include "production/AchievementCounters.h"

#include <array>

#include "lifecycle/GamesManager.h"
#include "numbers/ForConvertNumbers.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::production {
namespace {

const std::array<AchievementCounter, 8>& Counters() {
  using state::keys::achivPotato;
  static const std::array<AchievementCounter, 8> counters = {{
      {"Card_19", std::string(state::keys::kAchivCard19), "10M", &GamesManager::achive_process_19},
      {"Card_31", std::string(state::keys::kAchivCard31), "10JJ", &GamesManager::achive_process_31},
      {"potato_1", achivPotato(1), "10M", &GamesManager::achive_1_biom},
      {"potato_1", achivPotato(1), "1XXX", &GamesManager::achive_1_biom_part_2},
      {"potato_2", achivPotato(2), "10BB", &GamesManager::achive_2_biom},
      {"potato_3", achivPotato(3), "10FF", &GamesManager::achive_3_biom},
      {"potato_4", achivPotato(4), "10JJ", &GamesManager::achive_4_biom},
      {"potato_5", achivPotato(5), "10NN", &GamesManager::achive_5_biom},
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

void CountAchievement(GamesManager& manager, state::Store& store, std::string_view name,
                      std::string_view plusMoney) {
  std::string_view raised;  // a counter with two achievements is raised once
  for (const AchievementCounter& counter : Counters()) {
    if (counter.name != name) continue;
    if (raised != counter.key) {
      store.setString(counter.key, ForConvertNumbers::FormatMoney(plusMoney, store.viewString(counter.key, "0")));
      raised = counter.key;
    }
    if (ForConvertNumbers::IsMoney(store.viewString(counter.key), counter.threshold))
      manager.SetAchivement(manager.*counter.achievement, 100);
  }
}

}  // namespace tt::production

/*
 * Passes reached achievements to the game services, using two stored ints per identifier: one
 * marks it handled, the other marks a report still owed. SetAchivement sets them, and
 * ReportPendingAchievements later pays off the owed reports. Bind must come first, as both work
 * through services_.
 */
#include "progression/Achievements.h"

#include "platform/Services.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::progression {

namespace keys = state::keys;

void Achievements::Bind(const platform::Services& services) { services_ = &services; }

void Achievements::SetAchivement(const std::string& achive_name, float progress) {
  state::Store& store = *services_->store;
  if (store.getInt(achive_name) == 1) return;
  // Set before the sign-in check, so a repeated call stops above even when signed out; from then
  // on only the pending mark can bring about the report.
  store.setInt(achive_name, 1);
  GameServices* games = services_->gameServices;
  // Reached while signed out: kept for the next sign-in rather than lost.
  if (!games || !games->signedIn()) {
    store.setInt(keys::achievementPending(achive_name), 1);
    return;
  }
  games->reportAchievement(achive_name, progress);
}

std::array<const std::string*, 10> Achievements::AchievementIds() const {
  return {&achive_1_biom,          &achive_1_biom_part_2, &achive_2_biom,      &achive_3_biom,
          &achive_4_biom,          &achive_5_biom,        &achive_process_19,  &achive_process_31,
          &achive_green_resources, &achive_level_100};
}

void Achievements::ReportPendingAchievements() {
  GameServices* games = services_->gameServices;
  if (!games || !games->signedIn()) return;
  state::Store& store = *services_->store;
  for (const std::string* id : AchievementIds()) {
    if (id->empty()) continue;
    const std::string pending = keys::achievementPending(*id);
    if (store.getInt(pending) != 1) continue;
    // The progress given to SetAchivement is not stored, so a delayed report goes out as 100.
    games->reportAchievement(*id, 100);
    store.setInt(pending, 0);
  }
}

}  // namespace tt::progression

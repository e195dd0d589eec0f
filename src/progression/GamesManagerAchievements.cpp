// The achievements that wait for a sign-in: reached while the player was
// signed out, each is reported when they sign in again.

#include "lifecycle/GamesManager.h"
#include "state/Keys.h"

namespace tt {

std::array<const std::string*, 10> GamesManager::AchievementIds() const {
  return {&achive_1_biom,          &achive_1_biom_part_2, &achive_2_biom,      &achive_3_biom,
          &achive_4_biom,          &achive_5_biom,        &achive_process_19,  &achive_process_31,
          &achive_green_resources, &achive_level_100};
}

void GamesManager::ReportPendingAchievements() {
  GameServices* games = services().gameServices;
  if (!games || !games->signedIn()) return;
  state::Store& store = *services().store;
  for (const std::string* id : AchievementIds()) {
    if (id->empty()) continue;
    const std::string pending = state::keys::achievementPending(*id);
    if (store.getInt(pending) != 1) continue;
    games->reportAchievement(*id, 100);
    store.setInt(pending, 0);
  }
}

}  // namespace tt

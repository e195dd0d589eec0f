// The manager's side of the producers (production::ProductionHost) that is
// not shared with other subsystems: the production achievements, reported
// under the identifiers the scene configured.

#include "lifecycle/GamesManager.h"
#include "lifecycle/ProductionHostBinding.h"

namespace tt {

bool ProductionHostBinding::IntroductionRuns() const { return game_.IntroductionRuns(); }

void ProductionHostBinding::OpenNPC(int step, float delay) { game_.OpenNPC(step, delay); }

void ProductionHostBinding::ProductionAchievementReached(production::ProductionAchievement which) {
  using A = production::ProductionAchievement;
  progression::Achievements& achievements = game_.achievements;
  const std::string* id = nullptr;
  switch (which) {
    case A::Card19: id = &achievements.achive_process_19; break;
    case A::Card31: id = &achievements.achive_process_31; break;
    case A::Potato1: id = &achievements.achive_1_biom; break;
    case A::Potato1Part2: id = &achievements.achive_1_biom_part_2; break;
    case A::Potato2: id = &achievements.achive_2_biom; break;
    case A::Potato3: id = &achievements.achive_3_biom; break;
    case A::Potato4: id = &achievements.achive_4_biom; break;
    case A::Potato5: id = &achievements.achive_5_biom; break;
  }
  if (id) achievements.SetAchivement(*id, 100);
}

}  // namespace tt

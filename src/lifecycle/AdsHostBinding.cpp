// The manager's side of the rewarded videos (ads::AdRewards): the flying
// reward icons and the producers' bonuses, which the boost changes.

#include "lifecycle/GamesManager.h"
#include "production/ObjectBehaviour.h"

namespace tt {

void GamesManager::FlyReward(ads::FlyingReward reward, std::string amount) {
  const bool oi = reward == ads::FlyingReward::OI;
  Label* total = oi ? all_oi : allComrades;
  if (total) StartCoroutine(CreateFlyObject(oi ? fly_oi : fly_comrades, &node(), &total->node(), std::move(amount)));
}

void GamesManager::RecomputeProducerBonuses() {
  for (ObjectBehaviour* producer : allObjects) {
    if (producer) producer->SetUpAllBonuses();
  }
}

}  // namespace tt

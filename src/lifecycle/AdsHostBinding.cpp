// The manager's side of the rewarded videos (ads::AdRewards): the flying
// reward icons and the producers' bonuses, which the boost changes.

#include <utility>

#include "lifecycle/AdsHostBinding.h"
#include "lifecycle/CountdownHostBinding.h"
#include "lifecycle/GamesManager.h"
#include "production/ObjectBehaviour.h"

namespace tt {

void AdsHostBinding::OpenWindow(Node* window) { game_.OpenWindow(window); }
void AdsHostBinding::CloseWindow(Node* window) { game_.CloseWindow(window); }
void AdsHostBinding::CloseAllTabs() { game_.CloseAllTabs(); }
void AdsHostBinding::RunSequence(Sequence sequence) { game_.RunSequence(std::move(sequence)); }
void AdsHostBinding::isMission(std::string nameMission, std::string countMission) {
  game_.isMission(std::move(nameMission), std::move(countMission));
}
void AdsHostBinding::ComradesAchievementReached() { game_.ComradesAchievementReached(); }
void AdsHostBinding::RecomputeProducerBonuses() { game_.RecomputeProducerBonuses(); }
// Both hosts end in the same recomputation, so a request from the rewarded videos and one from an
// ending countdown leave the bonuses worked out alike.
void CountdownHostBinding::RecomputeProducerBonuses() { game_.RecomputeProducerBonuses(); }
void AdsHostBinding::GiveFreeCard(Node* pressed) { game_.cardOffers.GiveFreeCard(pressed); }

// Only starts the icon's flight; the wallet is not touched here, so the flight alone adds nothing
// to a balance.
void AdsHostBinding::FlyReward(ads::FlyingReward reward, std::string amount) {
  const bool oi = reward == ads::FlyingReward::OI;
  // One flag picks both the target label and the icon, so the two agree; a reward other than OI
  // takes the comrades pair. With no label there is nowhere to fly to and the amount is dropped.
  Label* total = oi ? game_.all_oi : game_.allComrades;
  if (total)
    game_.RunSequence(game_.CreateFlyObject(oi ? game_.fly_oi : game_.fly_comrades, &game_.node(), &total->node(),
                                            std::move(amount)));
}

void GamesManager::RecomputeProducerBonuses() {
  // The list may hold empty slots, hence the test before each call.
  for (ObjectBehaviour* producer : allObjects) {
    if (producer) producer->SetUpAllBonuses();
  }
}

}  // namespace tt

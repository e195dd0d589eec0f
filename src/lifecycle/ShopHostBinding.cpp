// The manager's side of the shop (shop::Shop): the flying icons of a
// purchase, the chest contents the carrier slot shows, the card offers'
// countdown and a card's next level.

#include "cards/CardsOnTable.h"
#include "chests/StackTime.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/Services.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

void GamesManager::FlyToTotal(shop::ShopTotal total, Node& from, std::string amount) {
  const bool oi = total == shop::ShopTotal::OI;
  Node* icon = oi ? fly_oi : fly_comrades;
  Label* to = oi ? all_oi : allComrades;
  if (icon && to) StartCoroutine(CreateFlyObject(icon, &from, &to->node(), std::move(amount)));
}

// The first mission slot carries every chest the shop shows.
void GamesManager::ShowChestContents(const std::string& kind) {
  if (!missionBoard.slots.empty() && missionBoard.slots.front()) missionBoard.slots.front()->CalculateChestFree(kind);
}

void GamesManager::ShowSuperInfoContents(const std::string& kind, bool weekly) {
  if (missionBoard.slots.empty() || !missionBoard.slots.front()) return;
  if (weekly)
    missionBoard.slots.front()->CalculateSuperInfoWeekly(kind);
  else
    missionBoard.slots.front()->CalculateSuperInfo(kind);
}

void GamesManager::RecomputeCardOfferCountdown() {
  if (cardOffers.view.cards_free)
    if (chests::StackTime* cards = cardOffers.view.cards_free->node().getComponent<chests::StackTime>()) cards->Recompute();
}

int GamesManager::CopiesNeeded(const std::string& card) {
  const CardsOnTable* record = FindCard(card);
  return record ? record->NeedAt(services().store->getInt(keys::level(card))) : 0;
}

}  // namespace tt

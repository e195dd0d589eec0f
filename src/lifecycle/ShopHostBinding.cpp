// The manager's side of the shop (shop::Shop): the flying icons of a
// purchase, the chest contents the carrier slot shows and the card offers'
// countdown.

#include <utility>

#include "chests/StackTime.h"
#include "lifecycle/GamesManager.h"
#include "lifecycle/ShopHostBinding.h"
#include "missions/MissionBehaviour.h"

namespace tt {

void ShopHostBinding::OpenWindow(Node* window) { game_.OpenWindow(window); }
void ShopHostBinding::CloseWindow(Node* window) { game_.CloseWindow(window); }
void ShopHostBinding::CloseAllTabs() { game_.CloseAllTabs(); }
// The sequence is moved on, so the shop's copy is spent once the manager has it.
void ShopHostBinding::RunSequence(Sequence sequence) { game_.RunSequence(std::move(sequence)); }
void ShopHostBinding::OfferChestForGold(std::int64_t price) { game_.chestClaim.OfferForGold(price); }
void ShopHostBinding::OpenNextOwedChest() { game_.CreateBuyingSuper(); }
void ShopHostBinding::RefreshCardOffers() { game_.cardOffers.SetUpShopCards(); }
int ShopHostBinding::CopiesNeeded(const std::string& card) { return game_.catalogueHost.CopiesNeeded(card); }

// Every total other than OI flies the comrades icon to the comrades label. When the icon or the
// target label is missing, nothing flies and the amount is dropped.
void ShopHostBinding::FlyToTotal(shop::ShopTotal total, Node& from, std::string amount) {
  const bool oi = total == shop::ShopTotal::OI;
  Node* icon = oi ? game_.fly_oi : game_.fly_comrades;
  Label* to = oi ? game_.all_oi : game_.allComrades;
  if (icon && to) game_.RunSequence(game_.CreateFlyObject(icon, &from, &to->node(), std::move(amount)));
}

// The first mission slot carries every chest the shop shows.
void ShopHostBinding::ShowChestContents(const std::string& kind) {
  // An empty board or a null first slot means there is no carrier, and the call does nothing.
  const missions::MissionBoard& board = game_.missionBoard;
  if (!board.slots.empty() && board.slots.front()) board.slots.front()->CalculateChestFree(kind);
}

void ShopHostBinding::ShowSuperInfoContents(const std::string& kind, bool weekly) {
  const missions::MissionBoard& board = game_.missionBoard;
  if (board.slots.empty() || !board.slots.front()) return;
  // The two panels differ in their guarantees: the weekly one shows them at every player level,
  // the other only from kGuaranteesFromLevel on.
  if (weekly)
    board.slots.front()->CalculateSuperInfoWeekly(kind);
  else
    board.slots.front()->CalculateSuperInfo(kind);
}

// Does nothing unless the free-cards label exists and its node carries a StackTime, since that
// component does the recomputing.
void ShopHostBinding::RecomputeCardOfferCountdown() {
  const chests::CardOffers& offers = game_.cardOffers;
  if (offers.view.cards_free)
    if (chests::StackTime* cards = offers.view.cards_free->node().getComponent<chests::StackTime>()) cards->Recompute();
}

}  // namespace tt

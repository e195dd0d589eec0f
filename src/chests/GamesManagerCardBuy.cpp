// The manager's purchase of a card offer with OI or gold: the copies are
// counted, the producer opens, and the bought-card window shows the card.

#include <string>

#include "cards/CardsOnTable.h"
#include "lifecycle/GamesManager.h"
#include "platform/Services.h"
#include "production/ObjectBehaviour.h"
#include "progression/BiomeGate.h"
#include "shop/ShopMoney.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

namespace {

void Show(Node* node, bool shown) {
  if (node) node->setActive(shown);
}

}  // namespace

void GamesManager::CardBuyOI(Node* buttonCard) { CardBuy(buttonCard, false); }
void GamesManager::CardBuyGold(Node* buttonCard) { CardBuy(buttonCard, true); }

void GamesManager::CardBuy(Node* buttonCard, bool gold) {
  chests::ShopOfferView* offer = nullptr;
  for (chests::ShopOfferView& o : shopCards.shop_cards)
    if (o.buy == buttonCard && buttonCard) offer = &o;
  if (!offer || !offer->node || !offer->picture || !offer->count) return;
  state::Store& store = *services().store;
  // A bought offer stays bought until the next draw.
  if (state::isSet(store.viewString(keys::isBuy(offer->node->name())))) return;
  const economy::Currency currency = gold ? economy::Currency::Gold : economy::Currency::OI;
  const std::int64_t price = shop::PriceOf(offer->price);
  if (!wallet.CanPay(currency, price)) {
    shopOwner.ShowMissingCurrency(gold);
    return;
  }
  const std::string& countText = offer->count->text();
  const int n = countText.size() > 1 ? state::LeadingInteger<int>(std::string_view(countText).substr(1)) : 0;
  const std::string card = offer->picture->picture();
  const CardsOnTable* record = FindCard(card);
  if (n <= 0 || !record) return;

  wallet.TrySpend(currency, price);
  store.setString(keys::isBuy(offer->node->name()), state::kYes);
  Show(offer->buy, false);
  Show(offer->bought, true);

  store.setInt(keys::cardCount(card), store.getInt(keys::cardCount(card)) + n);
  isMission(std::string(keys::kCardsAllCount), std::to_string(n));
  for (ObjectBehaviour* producer : allObjects) {
    if (!producer || producer->producerName() != card) continue;
    store.setString(keys::isOpen(card), state::kYes);
    store.setString(keys::isAuto(card), state::kYes);
    // The producer opens now, not only at the next start; in a biome not yet
    // bought it waits for the biome (the card and its level count already).
    if (progression::BiomeIsOpen(store, producer->biome())) progression::ShowOpenProducer(*producer);
  }
  if (store.getInt(keys::level(card)) == 0) SetUpOnlyCard(card);
  for (ObjectBehaviour* producer : allObjects)
    if (producer) producer->IsCard();
  shopOwner.ShowCardReward(card, countText, offer->stripe);
  SetUpShopCards();
}

}  // namespace tt

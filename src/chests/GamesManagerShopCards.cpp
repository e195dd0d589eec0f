// The manager's card offers of the shop: a new draw of the five offers for a
// period of four hours, showing the saved offers again, the start-up choice
// between the two, and the free card a video pays for. Buying an offer is
// the shop's.

#include <cmath>
#include <string>

#include "cards/CardsOnTable.h"
#include "chests/FreeCardOffer.h"
#include "chests/ChestCatalogue.h"
#include "chests/ShopOffers.h"
#include "lifecycle/GamesManager.h"
#include "production/ObjectBehaviour.h"
#include "platform/Services.h"
#include "state/ClockPeriod.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/TimeStamp.h"

namespace tt {

namespace keys = state::keys;
using chests::OfferKind;
using content::Rarity;

namespace {

// Length of one offer period in minutes; SetUpShopCards compares it in seconds, as 14400.
constexpr int kOfferMinutes = 240;
constexpr int kFirstFullShopLevel = 3;  // below it the shop offers one card
constexpr std::size_t kGoldOffer = 4;    // the offer paid in gold

void Show(Node* node, bool shown) {
  if (node) node->setActive(shown);
}

// Exactly one of the two nodes is visible at a time.
void ShowBought(chests::ShopOfferView& offer, bool bought) {
  Show(offer.buy, !bought);
  Show(offer.bought, bought);
}

// A rarity without a stripe picture hides the stripe's node. It is shown again for the others
// because the same view is reused from draw to draw.
void ShowStripe(chests::ShopOfferView& offer, Rarity rarity) {
  const std::string_view stripe = chests::StripePicture(rarity);
  if (!offer.stripe) return;
  offer.stripe->node().setActive(!stripe.empty());
  if (!stripe.empty()) offer.stripe->setPicture(std::string(stripe));
}

}  // namespace

void GamesManager::SetUpShopCards() {
  const state::Store& store = *services().store;
  const std::string_view since = store.viewString(keys::offerTime(keys::kCardFree));
  if (!state::isUnsetText(since)) {
    if (const auto seconds = state::secondsSince(since, services().clock->now())) {
      // Whole seconds; a start in the future (the clock was set back) keeps
      // the offers until the clock passes it by the whole period.
      if (state::PeriodLeft(std::trunc(*seconds), kOfferMinutes * 60.0) > 0) {
        SetUpOldCard();
        return;
      }
    }
  }
  SetUpNewCard();
}

void GamesManager::ShowOfferCountdown() {
  // The label shows the period's countdown once the timed offers' countdown
  // component counts it from "Card_free_Time" and "Card_freeTimer".
  if (shopCards.cards_free) shopCards.cards_free->node().setActive(true);
}

void GamesManager::SetUpNewCard() {
  state::Store& store = *services().store;
  store.setString(keys::offerTime(keys::kCardFree), state::formatTimeStamp(services().clock->now()));
  store.setString(keys::kCardFree, state::kYes);
  store.setInt(keys::offerTimer(keys::kCardFree), kOfferMinutes);
  ShowOfferCountdown();
  chests::ShowFreeCardTerms(shopCards.shop_card_free, store.getInt(keys::kLevelPlayer, 1));

  chests::ShopOfferView& free = shopCards.shop_card_free;
  if (free.node) store.setString(keys::isBuy(free.node->name()), "");
  ShowBought(free, false);

  const bool firstOnly = store.getInt(keys::kLevelPlayer, 1) < kFirstFullShopLevel;
  if (firstOnly) store.setInt(keys::kFirstInMenu, 1);
  for (int i = 0; i < chests::kShopOffers; ++i) {
    chests::ShopOfferView& offer = shopCards.shop_cards[static_cast<std::size_t>(i)];
    const bool drawn = i == 0 || !firstOnly;
    Show(offer.node, drawn);
    if (!drawn) continue;
    ShowBought(offer, false);
    if (offer.node) store.setString(keys::isBuy(offer.node->name()), "");
    switch (chests::DrawOfferKind(i, *services().random)) {
      case OfferKind::Common: SetUpCommon(i); break;
      case OfferKind::Rare: SetUpRare(i); break;
      case OfferKind::Epic: SetUpEpic(i); break;
      case OfferKind::Supreme: SetUpSupreme(i); break;
      case OfferKind::EpicForGold: SetUpEpicGold(i); break;
      case OfferKind::SupremeForGold: SetUpSupremeGold(i); break;
    }
  }
}

void GamesManager::SetUpCommon(int i) { DrawOffer(i, OfferKind::Common); }
void GamesManager::SetUpRare(int i) { DrawOffer(i, OfferKind::Rare); }
void GamesManager::SetUpEpic(int i) { DrawOffer(i, OfferKind::Epic); }
void GamesManager::SetUpSupreme(int i) { DrawOffer(i, OfferKind::Supreme); }
void GamesManager::SetUpEpicGold(int i) { DrawOffer(i, OfferKind::EpicForGold); }
void GamesManager::SetUpSupremeGold(int i) { DrawOffer(i, OfferKind::SupremeForGold); }

// Draws one card for the offer, shows it and saves it. The kind and the player's level settle
// rarity, count, price and currency; the card is then picked among those of that rarity eligible
// at the level.
void GamesManager::DrawOffer(int i, OfferKind kind) {
  if (i < 0 || i >= chests::kShopOffers) return;
  chests::ShopOfferView& offer = shopCards.shop_cards[static_cast<std::size_t>(i)];
  if (!offer.node) return;
  state::Store& store = *services().store;
  const int level = store.getInt(keys::kLevelPlayer, 1);
  const chests::OfferTerms terms = chests::TermsOfOffer(kind, level);
  const content::CardConfig* card =
      chests::DrawOfferCard(chests::Eligible(chests::CatalogueOf(*this, terms.rarity), level), *services().random);
  if (!card) {
    // No card of the rarity is drawable yet: nothing to offer.
    offer.node->setActive(false);
    return;
  }
  ShowOffer(offer, *card, terms.rarity, terms.count, terms.price, terms.forGold);
  // The details are saved under the node's name, and RestoreOffer reads them back by the same
  // name, so renaming a node loses its offer. The currency is not saved; RestoreOffer derives it
  // from the offer's position.
  const std::string& name = offer.node->name();
  store.setInt(keys::shopNk(name), terms.count);
  store.setString(keys::shopNameCard(name), card->name);
  store.setString(keys::shopNameProduct(name), card->whatUpdate);
  store.setString(keys::shopNameRarity(name), std::string(content::RarityName(terms.rarity)));
  store.setInt(keys::shopNkx(name), terms.price);
}

// Fills the view and writes nothing to the store, so it serves both a fresh draw and a restored
// offer.
void GamesManager::ShowOffer(chests::ShopOfferView& offer, const content::CardConfig& card, Rarity rarity, int count,
                             int price, bool forGold) {
  const state::Store& store = *services().store;
  if (offer.picture) offer.picture->setPicture(card.name);
  ShowStripe(offer, rarity);
  if (offer.count) offer.count->setText("x" + std::to_string(count));
  if (offer.price) offer.price->setText(std::to_string(price));
  if (offer.priceIcon) offer.priceIcon->setPicture(forGold ? "main_resource_yellow" : "main_resource_blue");
  const int copies = store.getInt(keys::cardCount(card.name));
  const CardsOnTable* record = FindCard(card.name);
  // A card without a record needs 0 copies. The fill is then set to 1, which also avoids dividing
  // by zero. With a record, 15 copies of 20 give "15/20" and a fill of 0.75.
  const int needed = record ? record->NeedAt(store.getInt(keys::level(card.name))) : 0;
  if (offer.progress) offer.progress->setText(std::to_string(copies) + "/" + std::to_string(needed));
  if (offer.fill) offer.fill->setFill(needed > 0 ? static_cast<float>(copies) / static_cast<float>(needed) : 1);
  if (offer.product) offer.product->setPicture(card.whatUpdate);
}

void GamesManager::SetUpOldCard() {
  state::Store& store = *services().store;
  ShowOfferCountdown();
  chests::ShowFreeCardTerms(shopCards.shop_card_free, store.getInt(keys::kLevelPlayer, 1));
  chests::ShopOfferView& free = shopCards.shop_card_free;
  if (free.node && state::isSet(store.viewString(keys::isBuy(free.node->name())))) ShowBought(free, true);

  if (store.getInt(keys::kLevelPlayer, 1) < kFirstFullShopLevel) {
    for (int i = 1; i < chests::kShopOffers; ++i) Show(shopCards.shop_cards[static_cast<std::size_t>(i)].node, false);
    RestoreOffer(shopCards.shop_cards[0]);
    return;
  }
  if (store.getInt(keys::kFirstInMenu) == 1) {
    // The first visit from level 3 on draws all five offers at once.
    store.setInt(keys::kFirstInMenu, 0);
    SetUpNewCard();
    return;
  }
  for (chests::ShopOfferView& offer : shopCards.shop_cards) {
    Show(offer.node, true);
    RestoreOffer(offer);
  }
}

// Rebuilds an offer from the details DrawOffer saved under its node's name.
void GamesManager::RestoreOffer(chests::ShopOfferView& offer) {
  if (!offer.node) return;
  const state::Store& store = *services().store;
  const std::string& name = offer.node->name();
  ShowBought(offer, state::isSet(store.viewString(keys::isBuy(name))));
  const std::string cardName = store.getString(keys::shopNameCard(name));
  const CardsOnTable* record = FindCard(cardName);
  const auto rarity = chests::RarityOfName(store.viewString(keys::shopNameRarity(name)));
  if (!record || !rarity) {
    // A saved offer that names no card cannot be shown.
    offer.node->setActive(false);
    return;
  }
  // Count and price are the saved ones, while the copies and the number needed are read afresh, so
  // the progress follows cards gained since the draw. The false is provisional: the price icon is
  // set again below.
  ShowOffer(offer, record->config(), *rarity, store.getInt(keys::shopNk(name)), store.getInt(keys::shopNkx(name)),
            false);
  // The product picture and the currency are the saved offer's.
  if (offer.product) offer.product->setPicture(store.getString(keys::shopNameProduct(name)));
  // The distance from the start of the array gives the index, so the reference must be an element
  // of shop_cards itself; a copy or the free offer would give a meaningless number. Index 4 is the
  // offer priced in gold.
  const std::size_t index = static_cast<std::size_t>(&offer - shopCards.shop_cards.data());
  const bool forGold = index == kGoldOffer;
  if (offer.priceIcon) offer.priceIcon->setPicture(forGold ? "main_resource_yellow" : "main_resource_blue");
}

// A video paid for the free card: the free offer and the pressed one are
// bought, and a common card the level allows is given.
void GamesManager::GiveFreeCard(Node* pressed) {
  state::Store& store = *services().store;
  chests::ShopOfferView& free = shopCards.shop_card_free;
  auto markBought = [&store](Node* cell) {
    if (!cell) return;
    store.setString(keys::isBuy(cell->name()), state::kYes);
    if (Node* buy = cell->find(cell->name() + "_buy")) buy->setActive(false);
    if (Node* bought = cell->find(cell->name() + "_bought")) bought->setActive(true);
  };
  markBought(free.node);
  if (pressed && pressed->parent() != free.node) markBought(pressed->parent());

  const int level = store.getInt(keys::kLevelPlayer, 1);
  const content::CardConfig* card = chests::DrawOfferCard(
      chests::Eligible(chests::CatalogueOf(*this, content::Rarity::Common), level), *services().random);
  if (!card) return;
  const int copies = chests::FreeCardCopies(level);
  store.setInt(keys::cardCount(card->name), store.getInt(keys::cardCount(card->name)) + copies);
  store.setString(keys::isOpen(card->name), state::kYes);
  store.setString(keys::isAuto(card->name), state::kYes);
  if (store.getInt(keys::level(card->name)) == 0) SetUpOnlyCard(card->name);
  for (ObjectBehaviour* producer : allObjects) {
    if (producer) producer->IsCard();
  }
  // The window shows the card, its copies and, a second later, its close,
  // as after a purchase; the frame is the pressed cell's.
  const Image* stripe = free.stripe;
  for (const chests::ShopOfferView& offer : shopCards.shop_cards)
    if (pressed && offer.buy == pressed) stripe = offer.stripe;
  ShowCardReward(card->name, "x" + std::to_string(copies), stripe);
  SetUpShopCards();
}

}  // namespace tt

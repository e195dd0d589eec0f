/*
 * Keeps a set of card offers for a fixed period and sells from it. SetUpShopCards picks the path:
 * SetUpNewCard draws offers and saves them, while SetUpOldCard rebuilds them from the store. Both
 * paths leave what an offer sells in `terms_`, which runs parallel to view.shop_cards, and CardBuy
 * charges by those terms, not by the labels. A purchase or a free card credits copies in the store
 * and then goes through SetUpShopCards again, so the offers show the new counts.
 */
#include "chests/CardOffers.h"

#include <cmath>
#include <string>

#include "chests/ChestCatalogue.h"
#include "chests/FreeCardOffer.h"
#include "economy/Wallet.h"
#include "platform/Services.h"
#include "state/ClockPeriod.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/TimeStamp.h"

namespace tt::chests {

namespace keys = state::keys;
using content::Rarity;

namespace {

// The timer is saved in minutes, while the check in SetUpShopCards works in seconds: 240 * 60 =
// 14400.
constexpr int kOfferMinutes = 240;
constexpr int kFirstFullShopLevel = 3;  // below it the shop offers one card
// Counted from 0, so this is the fifth offer. RestoreOffer needs it because the currency is not
// saved with an offer.
constexpr std::size_t kGoldOffer = 4;    // the offer paid in gold

void Show(Node* node, bool shown) {
  if (node) node->setActive(shown);
}

void ShowBought(ShopOfferView& offer, bool bought) {
  Show(offer.buy, !bought);
  Show(offer.bought, bought);
}

// A rarity without a stripe hides the node and leaves its old picture in place.
void ShowStripe(ShopOfferView& offer, Rarity rarity) {
  const std::string_view stripe = StripePicture(rarity);
  if (!offer.stripe) return;
  offer.stripe->node().setActive(!stripe.empty());
  if (!stripe.empty()) offer.stripe->setPicture(std::string(stripe));
}

}  // namespace

// An unset start time, one that secondsSince gives no result for, and a period with nothing left
// all fall through to a new draw.
void CardOffers::SetUpShopCards() {
  if (!Bound()) return;
  const state::Store& store = *services_->store;
  const std::string_view since = store.viewString(keys::offerTime(keys::kCardFree));
  if (!state::isUnsetText(since)) {
    if (const auto seconds = state::secondsSince(since, services_->clock->now())) {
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

void CardOffers::ShowOfferCountdown() {
  // The label shows the period's countdown once the timed offers' countdown
  // component counts it from "Card_free_Time" and "Card_freeTimer".
  if (view.cards_free) view.cards_free->node().setActive(true);
}

void CardOffers::SetUpNewCard() {
  if (!Bound()) return;
  state::Store& store = *services_->store;
  // The start is saved before the offers are drawn; from here on SetUpShopCards takes the
  // restoring path until the period runs out.
  store.setString(keys::offerTime(keys::kCardFree), state::formatTimeStamp(services_->clock->now()));
  store.setString(keys::kCardFree, state::kYes);
  store.setInt(keys::offerTimer(keys::kCardFree), kOfferMinutes);
  ShowOfferCountdown();
  ShowFreeCardTerms(view.shop_card_free, store.getInt(keys::kLevelPlayer, 1));

  ShopOfferView& free = view.shop_card_free;
  // The saved mark has to be cleared along with the buttons, or the next restore would show the
  // offer as bought again.
  if (free.node) store.setString(keys::isBuy(free.node->name()), "");
  ShowBought(free, false);

  const bool firstOnly = store.getInt(keys::kLevelPlayer, 1) < kFirstFullShopLevel;
  // Remembers that only one offer was drawn, so that SetUpOldCard draws the full set once the
  // player reaches level 3, even in the middle of a period.
  if (firstOnly) store.setInt(keys::kFirstInMenu, 1);
  for (int i = 0; i < kShopOffers; ++i) {
    ShopOfferView& offer = view.shop_cards[static_cast<std::size_t>(i)];
    const bool drawn = i == 0 || !firstOnly;
    Show(offer.node, drawn);
    // An offer that is not drawn holds no terms, and CardBuy refuses an offer without them.
    terms_[static_cast<std::size_t>(i)].reset();
    if (!drawn) continue;
    ShowBought(offer, false);
    if (offer.node) store.setString(keys::isBuy(offer.node->name()), "");
    DrawOffer(i, DrawOfferKind(i, *services_->random));
  }
}

void CardOffers::DrawOffer(int i, OfferKind kind) {
  if (!Bound() || i < 0 || i >= kShopOffers) return;
  ShopOfferView& offer = view.shop_cards[static_cast<std::size_t>(i)];
  std::optional<Terms>& held = terms_[static_cast<std::size_t>(i)];
  // Cleared before the exits below, so an offer that cannot be drawn is left with nothing to sell.
  held.reset();
  if (!offer.node) return;
  state::Store& store = *services_->store;
  const int level = store.getInt(keys::kLevelPlayer, 1);
  const OfferTerms terms = TermsOfOffer(kind, level);
  const content::CardConfig* card = DrawOfferCard(catalogue_->DrawableOf(terms.rarity, level), *services_->random);
  if (!card) {
    // No card of the rarity is drawable yet: nothing to offer.
    offer.node->setActive(false);
    return;
  }
  ShowOffer(offer, *card, terms.rarity, terms.count, terms.price, terms.forGold);
  held = Terms{card->name, terms.count, terms.price};
  const std::string& name = offer.node->name();
  // These keys, named after the offer's node, are what RestoreOffer reads back. Renaming a node
  // would cut it off from its saved offer.
  store.setInt(keys::shopNk(name), terms.count);
  store.setString(keys::shopNameCard(name), card->name);
  store.setString(keys::shopNameProduct(name), card->whatUpdate);
  store.setString(keys::shopNameRarity(name), std::string(content::RarityName(terms.rarity)));
  store.setInt(keys::shopNkx(name), terms.price);
}

void CardOffers::ShowOffer(ShopOfferView& offer, const content::CardConfig& card, Rarity rarity, int count, int price,
                           bool forGold) {
  const state::Store& store = *services_->store;
  if (offer.picture) offer.picture->setPicture(card.name);
  ShowStripe(offer, rarity);
  if (offer.count) offer.count->setText("x" + std::to_string(count));
  if (offer.price) offer.price->setText(std::to_string(price));
  if (offer.priceIcon) offer.priceIcon->setPicture(forGold ? "main_resource_yellow" : "main_resource_blue");
  const int copies = store.getInt(keys::cardCount(card.name));
  // The progress counts owned copies only, not those on offer: 4 owned of 8 needed reads "4/8" and
  // fills 0.5. A need of 0 gives a full bar without dividing.
  const int needed = catalogue_->CopiesNeeded(card.name);
  if (offer.progress) offer.progress->setText(std::to_string(copies) + "/" + std::to_string(needed));
  if (offer.fill) offer.fill->setFill(needed > 0 ? static_cast<float>(copies) / static_cast<float>(needed) : 1);
  if (offer.product) offer.product->setPicture(card.whatUpdate);
}

void CardOffers::SetUpOldCard() {
  if (!Bound()) return;
  state::Store& store = *services_->store;
  ShowOfferCountdown();
  ShowFreeCardTerms(view.shop_card_free, store.getInt(keys::kLevelPlayer, 1));
  ShopOfferView& free = view.shop_card_free;
  // This only turns the bought state on; SetUpNewCard is what turns it off.
  if (free.node && state::isSet(store.viewString(keys::isBuy(free.node->name())))) ShowBought(free, true);

  if (store.getInt(keys::kLevelPlayer, 1) < kFirstFullShopLevel) {
    for (int i = 1; i < kShopOffers; ++i) {
      Show(view.shop_cards[static_cast<std::size_t>(i)].node, false);
      terms_[static_cast<std::size_t>(i)].reset();
    }
    RestoreOffer(view.shop_cards[0]);
    return;
  }
  if (store.getInt(keys::kFirstInMenu) == 1) {
    // The first visit from level 3 on draws all five offers at once.
    store.setInt(keys::kFirstInMenu, 0);
    // The flag is cleared first and, from level 3 on, SetUpNewCard does not set it again, so this
    // redraw happens once. It also starts a new period.
    SetUpNewCard();
    return;
  }
  for (ShopOfferView& offer : view.shop_cards) {
    // The node is shown before the restore, because RestoreOffer may hide it again when the saved
    // card or rarity is unknown.
    Show(offer.node, true);
    RestoreOffer(offer);
  }
}

void CardOffers::RestoreOffer(ShopOfferView& offer) {
  // The index comes from the element's address, so `offer` must be a reference into
  // view.shop_cards, not a copy.
  const std::size_t index = static_cast<std::size_t>(&offer - view.shop_cards.data());
  terms_[index].reset();
  if (!offer.node) return;
  const state::Store& store = *services_->store;
  const std::string& name = offer.node->name();
  ShowBought(offer, state::isSet(store.viewString(keys::isBuy(name))));
  const std::string cardName = store.getString(keys::shopNameCard(name));
  const content::CardConfig* record = catalogue_->CatalogueCard(cardName);
  const auto rarity = RarityOfName(store.viewString(keys::shopNameRarity(name)));
  if (!record || !rarity) {
    // A saved offer that names no card cannot be shown.
    offer.node->setActive(false);
    return;
  }
  const int count = store.getInt(keys::shopNk(name));
  const int price = store.getInt(keys::shopNkx(name));
  ShowOffer(offer, *record, *rarity, count, price, false);
  terms_[index] = Terms{cardName, count, price};
  // The product picture and the currency are the saved offer's.
  if (offer.product) offer.product->setPicture(store.getString(keys::shopNameProduct(name)));
  const bool forGold = index == kGoldOffer;
  if (offer.priceIcon) offer.priceIcon->setPicture(forGold ? "main_resource_yellow" : "main_resource_blue");
}

// Finds the offer by its buy button and leaves without charging if the button is unknown, the
// offer holds no terms or it is already bought. `gold` selects the currency; the amount comes from
// the held terms.
void CardOffers::CardBuy(Node* buttonCard, bool gold) {
  if (!Bound()) return;
  if (!buttonCard) return;
  std::size_t index = view.shop_cards.size();
  for (std::size_t i = 0; i < view.shop_cards.size(); ++i)
    if (view.shop_cards[i].buy == buttonCard) index = i;
  if (index == view.shop_cards.size() || !terms_[index]) return;
  ShopOfferView* offer = &view.shop_cards[index];
  if (!offer->node) return;
  // A copy: the new draw after the purchase replaces the held terms.
  const Terms terms = *terms_[index];
  state::Store& store = *services_->store;
  // A bought offer stays bought until the next draw.
  if (state::isSet(store.viewString(keys::isBuy(offer->node->name())))) return;
  const economy::Currency currency = gold ? economy::Currency::Gold : economy::Currency::OI;
  const std::int64_t price = terms.price;
  if (!wallet_->CanPay(currency, price)) {
    host_->OfferUnaffordable(gold);
    return;
  }
  const int n = terms.count;
  const std::string& card = terms.card;
  const std::string countText = "x" + std::to_string(n);
  // Checked before the spending below, so terms without copies or without a catalogue card cost
  // nothing.
  if (n <= 0 || !catalogue_->CatalogueCard(card)) return;

  wallet_->TrySpend(currency, price);
  // The mark must be saved before the final SetUpShopCards, which restores from the store and
  // would otherwise show the offer for sale again.
  store.setString(keys::isBuy(offer->node->name()), state::kYes);
  Show(offer->buy, false);
  Show(offer->bought, true);

  store.setInt(keys::cardCount(card), store.getInt(keys::cardCount(card)) + n);
  host_->isMission(std::string(keys::kCardsAllCount), std::to_string(n));
  host_->OpenProducerOfCard(card);
  // Level 0 means the card has not had its first level yet; the copies are credited before it is
  // given.
  if (store.getInt(keys::level(card)) == 0) catalogue_->FirstLevelOfCard(card);
  catalogue_->ProducersCheckCards();
  // Shown before the refresh: if the period has just run out, SetUpShopCards draws new offers and
  // may change this stripe.
  host_->ShowBoughtCard(card, countText, offer->stripe);
  SetUpShopCards();
}

void CardOffers::GiveFreeCard(Node* pressed) {
  if (!Bound()) return;
  state::Store& store = *services_->store;
  ShopOfferView& free = view.shop_card_free;
  auto markBought = [&store](Node* cell) {
    if (!cell) return;
    store.setString(keys::isBuy(cell->name()), state::kYes);
    // The two buttons are looked up by name, the cell's own name plus a suffix: a cell "A" needs
    // "A_buy" and "A_bought".
    if (Node* buy = cell->find(cell->name() + "_buy")) buy->setActive(false);
    if (Node* bought = cell->find(cell->name() + "_bought")) bought->setActive(true);
  };
  markBought(free.node);
  // The pressed button may belong to another cell than the free offer's; that cell is then marked
  // too, and the same cell is not marked twice.
  if (pressed && pressed->parent() != free.node) markBought(pressed->parent());

  const int level = store.getInt(keys::kLevelPlayer, 1);
  const content::CardConfig* card = DrawOfferCard(catalogue_->DrawableOf(Rarity::Common, level), *services_->random);
  if (!card) return;
  const int copies = FreeCardCopies(level);
  // The copies are added to those already owned, so 2 owned and 3 given make 5.
  store.setInt(keys::cardCount(card->name), store.getInt(keys::cardCount(card->name)) + copies);
  store.setString(keys::isOpen(card->name), state::kYes);
  store.setString(keys::isAuto(card->name), state::kYes);
  if (store.getInt(keys::level(card->name)) == 0) catalogue_->FirstLevelOfCard(card->name);
  catalogue_->ProducersCheckCards();
  // The window shows the card, its copies and, a second later, its close,
  // as after a purchase; the frame is the pressed cell's.
  const Image* stripe = free.stripe;
  for (const ShopOfferView& offer : view.shop_cards)
    if (pressed && offer.buy == pressed) stripe = offer.stripe;
  host_->ShowBoughtCard(card->name, "x" + std::to_string(copies), stripe);
  SetUpShopCards();
}

}  // namespace tt::chests

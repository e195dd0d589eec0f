// The manager's chest shop: the free chest every four hours, the chests sold
// for gold, buying a card offer with OI or gold and the window that shows the
// bought card; and the start-up restore of the free chest's state.

#include <string>

#include "cards/CardsOnTable.h"
#include "chests/StackTime.h"
#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/Localisation.h"
#include "platform/Services.h"
#include "presentation/PlaySound.h"
#include "production/ObjectBehaviour.h"
#include "progression/BiomeGate.h"
#include "shop/OfferClock.h"
#include "shop/ShopMoney.h"
#include "state/ClockPeriod.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/TimeStamp.h"

namespace tt {

namespace keys = state::keys;

namespace {

void Show(Node* node, bool shown) {
  if (node) node->setActive(shown);
}

void SetFlag(Node* window, std::string_view flag, bool value) {
  if (window) window->addAnimator().setBool(flag, value);
}

Label* ChildLabel(Node* parent, const std::string& suffix) {
  if (!parent) return nullptr;
  Node* child = parent->find(parent->name() + suffix);
  return child ? child->label() : nullptr;
}

}  // namespace

// ---- the free chest ----

void GamesManager::ShowFreeChest(bool available) {
  shop::ShopView& v = shopParts;
  Show(v.chestFreeName, available);
  if (v.chestFree) Show(&v.chestFree->node(), !available);
  if (v.chestFreeButton) v.chestFreeButton->setPicture(available ? "Buy_on" : "Buy_off");
}

void GamesManager::RestoreFreeChestOffer() {
  state::Store& store = *services().store;
  const std::string key = keys::offerTime(keys::kChestFree);
  const std::string_view since = store.viewString(key);
  if (state::isUnsetText(since)) {
    ShowFreeChest(true);
    return;
  }
  // A start in the future (the clock was set back since the chest was
  // taken) is kept: the period still runs and ends where it always did.
  const auto left = state::PeriodLeft(since, shop::kFreeChestMinutes * 60.0, services().clock->now());
  if (!left) {
    // A start that cannot be read: the chest is offered rather than lost,
    // and can be taken.
    store.setString(keys::kChestFree, state::kNo);
    ShowFreeChest(true);
    return;
  }
  if (*left <= 0) {
    store.setString(keys::kChestFree, state::kNo);
    ShowFreeChest(true);
    return;
  }
  // The countdown label reads its remaining time when it shows.
  store.setString(keys::kChestFree, state::kYes);
  ShowFreeChest(false);
}

void GamesManager::OpenBoughtChest(const std::string& kind, const char* titleKey) {
  missions::LootBoxView& v = missionBoard.lootBox;
  owedChests.Showing(false);
  if (!v.window || missionBoard.slots.empty() || !missionBoard.slots.front()) return;
  for (const missions::ClaimVariant& variant : v.variants) {
    Show(variant.variant, false);
    Show(variant.highlight, false);
  }
  SetFlag(v.window, "isOpen", true);
  SetFlag(v.window, "isReward", false);
  if (v.atLeast.caption) v.atLeast.caption->node().setActive(true);
  Show(v.variantGroup, true);
  Show(v.variants[missions::kFreeChestVariant].variant, true);
  Show(v.close, false);
  const Localisation* localisation = services().localisation;
  auto text = [localisation](const std::string& key) { return localisation ? localisation->text(key) : key; };
  if (v.subtitle)
    v.subtitle->setText(text("Localization.rank") + " " + std::to_string(services().store->getInt(keys::kLevelPlayer, 1)));
  if (v.title) v.title->setText(text(titleKey));
  missionBoard.slots.front()->CalculateChestFree(kind);
  OpenWindow(v.window);
  if (PlaySound* sound = v.window->getComponent<PlaySound>()) sound->Go();
}

void GamesManager::ShopGetFreeChest() {
  state::Store& store = *services().store;
  if (state::isSet(store.viewString(keys::kChestFree))) return;
  store.setString(keys::offerTime(keys::kChestFree), state::formatTimeStamp(services().clock->now()));
  store.setString(keys::kChestFree, state::kYes);
  store.setInt(keys::offerTimer(keys::kChestFree), shop::kFreeChestMinutes);
  ShowFreeChest(false);
  if (chest_free) chest_free->Recompute();
  // The period runs from here, whether or not the chest is claimed.
  OpenBoughtChest("chest_1", "Localization.FreeCapsule");
}

void GamesManager::RestoreShopTimers() {
  // The countdowns follow the frames, and none ran while the game was away.
  RestoreFreeChestOffer();
  if (chest_free) chest_free->Recompute();
  if (shopCards.cards_free)
    if (chests::StackTime* cards = shopCards.cards_free->node().getComponent<chests::StackTime>()) cards->Recompute();
  RefreshSpecialOffer();
}

// ---- the chests sold for gold ----

void GamesManager::ShopBuyChest(Node* shopChest) {
  missions::LootBoxView& v = missionBoard.lootBox;
  if (!shopChest || !v.window || missionBoard.slots.empty() || !missionBoard.slots.front() || !content) return;
  const content::GoldChestOffer* offer = nullptr;
  for (const content::GoldChestOffer& chest : content->shop.goldChests)
    if (chest.view == shopChest->name()) offer = &chest;
  // Another view leaves the window as it was.
  if (!offer) return;
  SetFlag(v.window, "isOpen", true);
  SetFlag(v.window, "isReward", false);
  for (const missions::ClaimVariant& variant : v.variants) {
    Show(variant.variant, false);
    Show(variant.highlight, false);
  }
  if (v.atLeast.caption) v.atLeast.caption->node().setActive(true);
  Label* price = ChildLabel(shopChest, "_price");
  const std::int64_t cost = shop::PriceOf(price);
  const bool affordable = wallet.CanPay(economy::Currency::Gold, cost);
  // What cannot be paid still shows its price, with what is missing, on a
  // claim that takes no taps.
  Show(v.variantGroup, true);
  const missions::ClaimVariant& gold = v.variants[missions::kGoldChestVariant];
  Show(gold.variant, true);
  if (gold.price && price) gold.price->setText(price->text());
  if (gold.claim && gold.claim->button()) gold.claim->button()->setInteractable(affordable);
  if (v.shortfall) {
    v.shortfall->node().setActive(!affordable);
    const Localisation* words = services().localisation;
    if (!affordable)
      v.shortfall->setText((words ? words->text("Localization.chest_shortfall") : std::string()) + " " +
                           std::to_string(wallet.Shortfall(economy::Currency::Gold, cost)));
  }
  // A chest for sale may be declined, and a preview cannot be claimed: both
  // need the close element.
  Show(v.close, true);
  // Behind the preview the shop shows where gold comes from.
  if (!affordable) ShowMissingCurrency(true);
  const Localisation* localisation = services().localisation;
  auto text = [localisation](const std::string& key) { return localisation ? localisation->text(key) : key; };
  if (v.subtitle)
    v.subtitle->setText(text("Localization.rank") + " " + std::to_string(services().store->getInt(keys::kLevelPlayer, 1)));
  if (v.title) v.title->setText(text("Localization." + offer->chest));
  missionBoard.slots.front()->CalculateChestFree(offer->chest);
  OpenWindow(v.window);
  if (PlaySound* sound = v.window->getComponent<PlaySound>()) sound->Go();
}

// ---- the card offers ----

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
    ShowMissingCurrency(gold);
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
  ShowCardReward(card, countText, offer->stripe);
  SetUpShopCards();
}

void GamesManager::ShowCardReward(const std::string& card, const std::string& countText, const Image* stripe) {
  shop::CardRewardView& w = cardRewardParts;
  OpenWindow(w.window);
  Show(w.display, true);
  Show(w.panelFirst, false);
  if (w.stripe) {
    const bool striped = stripe && stripe->node().activeSelf();
    w.stripe->node().setActive(striped);
    if (striped) w.stripe->setPicture(stripe->picture());
  }
  if (w.picture) w.picture->setPicture(card);
  if (w.count) w.count->setText(countText);
  const state::Store& store = *services().store;
  const CardsOnTable* record = FindCard(card);
  const int copies = store.getInt(keys::cardCount(card));
  const int needed = record ? record->NeedAt(store.getInt(keys::level(card))) : 0;
  if (w.progress) w.progress->setText(std::to_string(copies) + "/" + std::to_string(needed));
  if (w.fill) w.fill->setFill(needed > 0 ? std::min(1.0f, static_cast<float>(copies) / static_cast<float>(needed)) : 1);
  // Its close shows a second later.
  if (w.panelFirst) StartCoroutine(delayTime(w.panelFirst));
}

void GamesManager::CloseCardReward() {
  CloseWindow(cardRewardParts.window);
  Show(cardRewardParts.display, false);
}

}  // namespace tt

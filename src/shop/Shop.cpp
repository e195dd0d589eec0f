#include "shop/Shop.h"

#include <algorithm>

#include "chests/StackTime.h"
#include "comrades/Comrades.h"
#include "content/ShopConfig.h"
#include "economy/Wallet.h"
#include "missions/MissionTable.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Localisation.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "presentation/PlaySound.h"
#include "shop/OfferClock.h"
#include "shop/SuperItemWindow.h"
#include "state/ClockPeriod.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/TimeStamp.h"

namespace tt::shop {

namespace keys = state::keys;

namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kShortSeconds = 1.0f;  // a purchase that cannot be paid shows where the currency is
constexpr float kCardRewardCloseDelay = 1.0f;

bool IsClosed(const Node* window) { return !window || window->scale().x == 0; }

void Show(Node* node, bool shown) {
  if (node) node->setActive(shown);
}

void SetFlag(Node* window, std::string_view flag, bool value) {
  if (window) window->addAnimator().setBool(flag, value);
}

Sequence ShowAfter(Node* node, float seconds) {
  co_await wait(seconds);
  if (node) node->setActive(true);
}

// A special cell's chests: one digit, as its count shows ("x3").
int ChestsOf(const content::SpecialCell& cell) { return cell.count >= 1 && cell.count <= 9 ? cell.count : 1; }

}  // namespace

void Shop::Bind(ShopHost& host, economy::Wallet& wallet, const comrades::Comrades& comradesOwner,
                const content::ShopConfig& config, const platform::Services& services, missions::LootBoxView& lootBox) {
  host_ = &host;
  wallet_ = &wallet;
  comrades_ = &comradesOwner;
  config_ = &config;
  services_ = &services;
  lootBox_ = &lootBox;
  owed_.Open(*services.store);
}

// ---- the window and its sections ----

bool Shop::ShopClosed() const { return IsClosed(view.window); }

// The page lays the list out, so the list is told which section to bring to
// its top rather than a position: the sections' heights follow the texts and
// the screen.
void Shop::ScrollShop(ShopSection section, float seconds, bool fromTop) {
  Node* list = view.list;
  if (!list || !list->scroll()) return;
  Node* target = SectionNode(view, section);
  if (!target) return;
  list->scene().tweens().kill(*list);
  list->scroll()->reveal(*target, seconds, fromTop);
}

void Shop::OpenShop() {
  RefreshSpecialOffer();
  // Closing every tab would close an open shop a frame later; an open shop
  // only goes back to its top.
  if (ShopClosed()) {
    host_->CloseAllTabs();
    // The card offers' four hours may have run out in a game that went on
    // (paused and resumed, never restarted): they are drawn anew as the
    // shop opens, not only at the next start or purchase.
    host_->RefreshCardOffers();
    host_->OpenWindow(view.window);
  }
  ScrollShop(ShopSection::Top, 0, true);
}

void Shop::CloseShop() { host_->CloseWindow(view.window); }

void Shop::OpenShopAt(ShopSection section) {
  float seconds = kGlideSeconds;
  if (ShopClosed()) {
    host_->CloseAllTabs();
    // The special's day may have begun or ended while the shop was closed.
    RefreshSpecialOffer();
    host_->RefreshCardOffers();  // as in OpenShop
    host_->OpenWindow(view.window);
    seconds = 0;
  }
  ScrollShop(section, seconds, true);
}

void Shop::ShowMissingCurrency(bool gold) {
  // From a window above the shop the shop opens first, at the section.
  if (ShopClosed()) {
    OpenShopAt(gold ? ShopSection::Gold : ShopSection::OI);
    return;
  }
  ScrollShop(gold ? ShopSection::Gold : ShopSection::OI, kShortSeconds, false);
}

// ---- OI for gold and the thieves ----

void Shop::ShopBuyOI(Node* shopOI) {
  if (!shopOI) return;
  const content::OIOffer* offer = nullptr;
  for (const content::OIOffer& o : config_->oiForGold)
    if (o.name == shopOI->name()) offer = &o;
  if (!offer) return;
  if (!wallet_->TrySpend(economy::Currency::Gold, offer->price)) {
    ShowMissingCurrency(true);
    return;
  }
  wallet_->Add(economy::Currency::OI, offer->oi);
  host_->FlyToTotal(ShopTotal::OI, *shopOI, std::to_string(offer->oi));
}

void Shop::ShopBuyThiefs(Node* shopThiefs) {
  if (!shopThiefs) return;
  const content::ThiefOffer* thief = nullptr;
  for (const content::ThiefOffer& offer : config_->thieves)
    if (offer.name == shopThiefs->name()) thief = &offer;
  if (!thief) return;
  if (!wallet_->TrySpend(economy::Currency::Gold, thief->price)) {
    ShowMissingCurrency(true);
    return;
  }
  std::string rate = comrades_->Rate();
  if (!rate.empty() && rate.front() == '+') rate.erase(0, 1);
  thiefHaul_ = ForConvertNumbers::ConvertNumbersFactor(rate, std::to_string(thief->seconds));
  // The thieves' haul leads the sum, as the shop has always added it.
  wallet_->AddComrades(thiefHaul_, economy::Lead::Amount);
  host_->FlyToTotal(ShopTotal::Comrades, *shopThiefs, thiefHaul_);
}

// ---- the free chest ----

void Shop::ShowFreeChest(bool available) {
  Show(view.chestFreeName, available);
  if (view.chestFree) Show(&view.chestFree->node(), !available);
  if (view.chestFreeButton) view.chestFreeButton->setPicture(available ? "Buy_on" : "Buy_off");
}

void Shop::RestoreFreeChestOffer() {
  state::Store& store = *services_->store;
  const std::string key = keys::offerTime(keys::kChestFree);
  const std::string_view since = store.viewString(key);
  if (state::isUnsetText(since)) {
    ShowFreeChest(true);
    return;
  }
  // A start in the future (the clock was set back since the chest was
  // taken) is kept: the period still runs and ends where it always did.
  const auto left = state::PeriodLeft(since, kFreeChestMinutes * 60.0, services_->clock->now());
  // A start that cannot be read: the chest is offered rather than lost, and can be taken.
  if (!left || *left <= 0) {
    store.setString(keys::kChestFree, state::kNo);
    ShowFreeChest(true);
    return;
  }
  // The countdown label reads its remaining time when it shows.
  store.setString(keys::kChestFree, state::kYes);
  ShowFreeChest(false);
}

void Shop::ShowChestHeader(const std::string& titleKey) {
  missions::LootBoxView& v = *lootBox_;
  const Localisation* localisation = services_->localisation;
  auto text = [localisation](const std::string& key) { return localisation ? localisation->text(key) : key; };
  if (v.subtitle)
    v.subtitle->setText(text("Localization.rank") + " " + std::to_string(services_->store->getInt(keys::kLevelPlayer, 1)));
  if (v.title) v.title->setText(text(titleKey));
}

void Shop::OpenBoughtChest(const std::string& kind, const char* titleKey) {
  missions::LootBoxView& v = *lootBox_;
  owed_.Showing(false);
  if (!v.window) return;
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
  ShowChestHeader(titleKey);
  host_->ShowChestContents(kind);
  host_->OpenWindow(v.window);
  if (PlaySound* sound = v.window->getComponent<PlaySound>()) sound->Go();
}

void Shop::ShopGetFreeChest() {
  state::Store& store = *services_->store;
  if (state::isSet(store.viewString(keys::kChestFree))) return;
  store.setString(keys::offerTime(keys::kChestFree), state::formatTimeStamp(services_->clock->now()));
  store.setString(keys::kChestFree, state::kYes);
  store.setInt(keys::offerTimer(keys::kChestFree), kFreeChestMinutes);
  ShowFreeChest(false);
  if (view.chestFreeCountdown) view.chestFreeCountdown->Recompute();
  // The period runs from here, whether or not the chest is claimed.
  OpenBoughtChest("chest_1", "Localization.FreeCapsule");
}

void Shop::RestoreShopTimers() {
  // The countdowns follow the frames, and none ran while the game was away.
  RestoreFreeChestOffer();
  if (view.chestFreeCountdown) view.chestFreeCountdown->Recompute();
  host_->RecomputeCardOfferCountdown();
  RefreshSpecialOffer();
}

// ---- the chests sold for gold ----

void Shop::ShopBuyChest(Node* shopChest) {
  missions::LootBoxView& v = *lootBox_;
  if (!shopChest || !v.window) return;
  const content::GoldChestOffer* offer = nullptr;
  for (const content::GoldChestOffer& chest : config_->goldChests)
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
  const bool affordable = wallet_->CanPay(economy::Currency::Gold, offer->price);
  // What cannot be paid still shows its price, with what is missing, on a
  // claim that takes no taps.
  Show(v.variantGroup, true);
  const missions::ClaimVariant& gold = v.variants[missions::kGoldChestVariant];
  Show(gold.variant, true);
  if (gold.price) gold.price->setText(std::to_string(offer->price));
  if (gold.claim && gold.claim->button()) gold.claim->button()->setInteractable(affordable);
  if (v.shortfall) {
    v.shortfall->node().setActive(!affordable);
    const Localisation* words = services_->localisation;
    if (!affordable)
      v.shortfall->setText((words ? words->text("Localization.chest_shortfall") : std::string()) + " " +
                           std::to_string(wallet_->Shortfall(economy::Currency::Gold, offer->price)));
  }
  // A chest for sale may be declined, and a preview cannot be claimed: both
  // need the close element.
  Show(v.close, true);
  // Behind the preview the shop shows where gold comes from.
  if (!affordable) ShowMissingCurrency(true);
  ShowChestHeader("Localization." + offer->chest);
  host_->ShowChestContents(offer->chest);
  host_->OfferChestForGold(offer->price);
  host_->OpenWindow(v.window);
  if (PlaySound* sound = v.window->getComponent<PlaySound>()) sound->Go();
}

// ---- the bought-card window ----

void Shop::ShowCardReward(const std::string& card, const std::string& countText, const Image* stripe) {
  CardRewardView& w = cardReward;
  host_->OpenWindow(w.window);
  Show(w.display, true);
  Show(w.panelFirst, false);
  if (w.stripe) {
    const bool striped = stripe && stripe->node().activeSelf();
    w.stripe->node().setActive(striped);
    if (striped) w.stripe->setPicture(stripe->picture());
  }
  if (w.picture) w.picture->setPicture(card);
  if (w.count) w.count->setText(countText);
  const int copies = services_->store->getInt(keys::cardCount(card));
  const int needed = host_->CopiesNeeded(card);
  if (w.progress) w.progress->setText(std::to_string(copies) + "/" + std::to_string(needed));
  if (w.fill) w.fill->setFill(needed > 0 ? std::min(1.0f, static_cast<float>(copies) / static_cast<float>(needed)) : 1);
  // Its close shows a second later.
  if (w.panelFirst) host_->RunSequence(ShowAfter(w.panelFirst, kCardRewardCloseDelay));
}

void Shop::CloseCardReward() {
  host_->CloseWindow(cardReward.window);
  Show(cardReward.display, false);
}

// ---- the weekly special ----

void Shop::RefreshSpecialOffer() {
  state::Store& store = *services_->store;
  const std::string key = keys::offerTime(keys::kSpecialFree);
  const state::LocalDateTime now = services_->clock->now();
  // A start in the future (the clock was set back) stays where it is.
  const bool dayEnded = !state::isSet(store.viewString(keys::kSpecialFree));
  std::optional<long long> elapsed;
  if (const auto seconds = state::secondsSince(store.viewString(key), now)) elapsed = static_cast<long long>(*seconds);
  const SpecialPhase phase = PhaseOfSpecial(elapsed, dayEnded);
  switch (phase) {
    case SpecialPhase::New: NewSpecial(); break;
    case SpecialPhase::OnSale:
      OldSpecial();
      if (view.specialCountdown) view.specialCountdown->Recompute();
      break;
    case SpecialPhase::Hidden:
      // The day is over even if its countdown has not seen it end (time
      // passed without frames): a clock set back later must not bring it back.
      if (state::isSet(store.viewString(keys::kSpecialFree))) {
        store.setString(keys::kSpecialFree, state::kNo);
        if (view.specialCountdown) view.specialCountdown->Recompute();
        if (view.specialFree) view.specialFree->setText("");
      }
      break;
  }
  Show(view.special_parent, phase != SpecialPhase::Hidden);
}

std::string Shop::SetUpCellSpecial() const {
  const int price = config_->SpecialPriceAt(services_->store->getInt(keys::kLevelPlayer, 1));
  // Above the last band the special is not for sale.
  return price > 0 ? std::to_string(price) : std::string();
}

void Shop::ShowSpecialCell(int a) {
  if (a < 0 || static_cast<std::size_t>(a) >= view.special_child.size() ||
      static_cast<std::size_t>(a) >= config_->specials.size())
    return;
  const content::SpecialCell& cell = config_->specials[static_cast<std::size_t>(a)];
  SpecialCellView& shown = view.special_child[static_cast<std::size_t>(a)];
  std::int64_t price = cell.price;
  if (cell.currency == content::Currency::OI) {
    const int atLevel = config_->SpecialPriceAt(services_->store->getInt(keys::kLevelPlayer, 1));
    price = atLevel > 0 ? atLevel : -1;
  }
  // The price is kept as shown: a rank-up while the shop is open does not
  // change what the cell on show costs.
  specialPrices_.resize(view.special_child.size(), -1);
  specialPrices_[static_cast<std::size_t>(a)] = price;
  if (shown.price) shown.price->setText(price >= 0 ? std::to_string(price) : std::string());
  services_->store->setString(keys::kSuperChestWeekly, shown.chest ? shown.chest->picture() : cell.chest);
  Show(shown.cell, true);
}

void Shop::NewSpecial() {
  for (SpecialCellView& cell : view.special_child) Show(cell.cell, false);
  state::Store& store = *services_->store;
  store.setString(keys::offerTime(keys::kSpecialFree), state::formatTimeStamp(services_->clock->now()));
  store.setString(keys::kSpecialFree, state::kYes);
  store.setInt(keys::offerTimer(keys::kSpecialFree), kSpecialMinutes);
  if (view.specialCountdown) view.specialCountdown->Recompute();
  const int cells = static_cast<int>(view.special_child.size());
  if (cells == 0) return;
  // Drawn from a generator of its own, seeded by the special's start, so
  // that the weekly draw leaves the game's other draws (cards, chests,
  // bonuses) as they would be without a shop: a replayed game draws alike.
  platform::Random draw(static_cast<std::uint32_t>(state::toCivilMilliseconds(services_->clock->now()) / 1000));
  const int a = draw.range(0, cells);
  ShowSpecialCell(a);
  store.setInt(keys::kSpecial, a);
}

void Shop::OldSpecial() {
  for (SpecialCellView& cell : view.special_child) Show(cell.cell, false);
  const int cells = static_cast<int>(view.special_child.size());
  int a = services_->store->getInt(keys::kSpecial);
  // A saved index outside the cells (fewer cells than when it was drawn) shows the first.
  if (a < 0 || a >= cells) a = 0;
  ShowSpecialCell(a);
}

void Shop::OpenSuperInfoWeekly() {
  if (weeklyOpen_) {
    CloseSuperInfoWeekly();
    return;
  }
  weeklyOpen_ = true;
  host_->ShowSuperInfoContents(services_->store->getString(keys::kSuperChestWeekly), true);
  Show(view.superInfoWeekly, true);
}

void Shop::CloseSuperInfoWeekly() {
  weeklyOpen_ = false;
  Show(view.superInfoWeekly, false);
}

int Shop::SpecialOfButton(const Node* button) const {
  for (std::size_t i = 0; i < view.special_child.size(); ++i) {
    const SpecialCellView& cell = view.special_child[i];
    if (button && cell.buy == button && cell.cell && cell.cell->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

void Shop::BuySuperForOIWeekly(Node* button) { BuyWeekly(button, false); }
void Shop::BuySuperForGoldWeekly(Node* button) { BuyWeekly(button, true); }

void Shop::BuyWeekly(Node* button, bool gold) {
  const int i = SpecialOfButton(button);
  if (i < 0 || static_cast<std::size_t>(i) >= config_->specials.size()) return;
  const std::size_t index = static_cast<std::size_t>(i);
  const std::int64_t price = index < specialPrices_.size() ? specialPrices_[index] : -1;
  const economy::Currency currency = gold ? economy::Currency::Gold : economy::Currency::OI;
  if (!wallet_->CanPay(currency, price)) {
    ShowMissingCurrency(gold);
    return;
  }
  // An OI cell sells its count of chests; a gold cell one.
  const char* kind = gold ? "chest_8" : "chest_7";
  const int chests = gold ? 1 : ChestsOf(config_->specials[index]);
  state::Store& store = *services_->store;
  store.setInt(keys::kSuperOI, 0);
  store.setInt(keys::kSuperGold, 0);
  store.setString(keys::kSuperChestName, kind);
  owed_.Owe(chests, kind, kind);
  wallet_->TrySpend(currency, price);
  host_->OpenNextOwedChest();
}

// ---- the super item ----

void Shop::OpenSuperItem() {
  if (view.superItem) view.superItem->OpenItem();
}

void Shop::BuySuperItem(bool gold) {
  if (!view.superItem) return;
  const content::SuperItem* item = view.superItem->ShownItem();
  // Only the item on show is for sale, in its own currency at its own price.
  if (!item || (item->currency == content::Currency::Gold) != gold) return;
  if (!wallet_->TrySpend(gold ? economy::Currency::Gold : economy::Currency::OI, item->price)) {
    ShowMissingCurrency(gold);
    return;
  }
  // The OI and gold the window lists are part of what was bought.
  if (item->oi > 0) wallet_->Add(economy::Currency::OI, item->oi);
  if (item->gold > 0) wallet_->Add(economy::Currency::Gold, item->gold);
  services_->store->setString(keys::kSuperChestName, item->chest);
  // The first chest is of the item's currency, the others of its own kind.
  owed_.Owe(item->chests, gold ? "chest_8" : "chest_7", item->chest);
  host_->OpenNextOwedChest();
  host_->CloseWindow(&view.superItem->node());
}

void Shop::OpenSuperInfo() {
  host_->ShowSuperInfoContents(services_->store->getString(keys::kSuperChestName), false);
  Show(view.superInfo, true);
}

void Shop::CloseSuperInfo() { Show(view.superInfo, false); }

void Shop::CloseSuperItem() {
  // An offer on show owes nothing until it is bought, so closing it leaves
  // the chests of earlier purchases owed.
  if (view.superItem) host_->CloseWindow(&view.superItem->node());
}

}  // namespace tt::shop

// The manager's weekly special (on sale for a day, hidden for the rest of the
// week, then drawn anew) and the super item's purchase, information panel
// and close; and the start-up seams that restore and open them.

#include <string>

#include "chests/StackTime.h"
#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "shop/OfferClock.h"
#include "shop/ShopMoney.h"
#include "shop/SuperItemWindow.h"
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

}  // namespace

// ---- the weekly special ----

void GamesManager::RefreshSpecialOffer() {
  state::Store& store = *services().store;
  const std::string key = keys::offerTime(keys::kSpecialFree);
  const state::LocalDateTime now = services().clock->now();
  // A start in the future (the clock was set back) stays where it is.
  const bool dayEnded = !state::isSet(store.viewString(keys::kSpecialFree));
  std::optional<long long> elapsed;
  if (const auto seconds = state::secondsSince(store.viewString(key), now)) elapsed = static_cast<long long>(*seconds);
  const shop::SpecialPhase phase = shop::PhaseOfSpecial(elapsed, dayEnded);
  switch (phase) {
    case shop::SpecialPhase::New: NewSpecial(); break;
    case shop::SpecialPhase::OnSale:
      OldSpecial();
      if (special_free) special_free->Recompute();
      break;
    case shop::SpecialPhase::Hidden:
      // The day is over even if its countdown has not seen it end (time
      // passed without frames): a clock set back later must not bring it back.
      if (state::isSet(store.viewString(keys::kSpecialFree))) {
        store.setString(keys::kSpecialFree, state::kNo);
        if (special_free) special_free->Recompute();
        if (shopParts.specialFree) shopParts.specialFree->setText("");
      }
      break;
  }
  Show(shopParts.special_parent, phase != shop::SpecialPhase::Hidden);
}

void GamesManager::RestoreSpecialOffer() { RefreshSpecialOffer(); }

std::string GamesManager::SetUpCellSpecial() {
  if (!content) return {};
  const int price = content->shop.SpecialPriceAt(services().store->getInt(keys::kLevelPlayer, 1));
  // Above the last band the special is not for sale.
  return price > 0 ? std::to_string(price) : std::string();
}

void GamesManager::ShowSpecialCell(int a) {
  if (!content || a < 0 || static_cast<std::size_t>(a) >= shopParts.special_child.size() ||
      static_cast<std::size_t>(a) >= content->shop.specials.size())
    return;
  const content::SpecialCell& cell = content->shop.specials[static_cast<std::size_t>(a)];
  shop::SpecialCellView& view = shopParts.special_child[static_cast<std::size_t>(a)];
  if (view.price) view.price->setText(cell.currency == content::Currency::OI ? SetUpCellSpecial() : std::to_string(cell.price));
  services().store->setString(keys::kSuperChestWeekly, view.chest ? view.chest->picture() : cell.chest);
  Show(view.cell, true);
}

void GamesManager::NewSpecial() {
  for (shop::SpecialCellView& cell : shopParts.special_child) Show(cell.cell, false);
  state::Store& store = *services().store;
  store.setString(keys::offerTime(keys::kSpecialFree), state::formatTimeStamp(services().clock->now()));
  store.setString(keys::kSpecialFree, state::kYes);
  store.setInt(keys::offerTimer(keys::kSpecialFree), shop::kSpecialMinutes);
  if (special_free) special_free->Recompute();
  const int cells = static_cast<int>(shopParts.special_child.size());
  if (cells == 0) return;
  // Drawn from a generator of its own, seeded by the special's start, so
  // that the weekly draw leaves the game's other draws (cards, chests,
  // bonuses) as they would be without a shop: a replayed game draws alike.
  platform::Random draw(static_cast<std::uint32_t>(state::toCivilMilliseconds(services().clock->now()) / 1000));
  const int a = draw.range(0, cells);
  ShowSpecialCell(a);
  store.setInt(keys::kSpecial, a);
}

void GamesManager::OldSpecial() {
  for (shop::SpecialCellView& cell : shopParts.special_child) Show(cell.cell, false);
  const int cells = static_cast<int>(shopParts.special_child.size());
  int a = services().store->getInt(keys::kSpecial);
  // A saved index outside the cells (fewer cells than when it was drawn) shows the first.
  if (a < 0 || a >= cells) a = 0;
  ShowSpecialCell(a);
}

void GamesManager::OpenSuperInfoWeekly() {
  shop::ShopView& v = shopParts;
  if (v.weeklyOpen) {
    CloseSuperInfoWeekly();
    return;
  }
  v.weeklyOpen = true;
  if (!missionBoard.slots.empty() && missionBoard.slots.front())
    missionBoard.slots.front()->CalculateSuperInfoWeekly(services().store->getString(keys::kSuperChestWeekly));
  Show(superInfoWeekly, true);
}

void GamesManager::CloseSuperInfoWeekly() {
  shopParts.weeklyOpen = false;
  Show(superInfoWeekly, false);
}

const shop::SpecialCellView* GamesManager::SpecialOfButton(const Node* button) const {
  for (const shop::SpecialCellView& cell : shopParts.special_child)
    if (button && cell.buy == button && cell.cell && cell.cell->activeSelf()) return &cell;
  return nullptr;
}

void GamesManager::BuySuperForOIWeekly(Node* button) {
  const shop::SpecialCellView* cell = SpecialOfButton(button);
  if (!cell || !cell->count) return;
  const std::int64_t price = shop::PriceOf(cell->price);
  if (!wallet.CanPay(economy::Currency::OI, price)) {
    ShowMissingCurrency(false);
    return;
  }
  state::Store& store = *services().store;
  // The count reads a letter and one digit ("x3").
  const std::string& count = cell->count->text();
  const int chests = count.size() >= 2 && count[1] >= '1' && count[1] <= '9' ? count[1] - '0' : 1;
  store.setInt(keys::kSuperOI, 0);
  store.setInt(keys::kSuperGold, 0);
  store.setString(keys::kSuperChestName, "chest_7");
  owedChests.Owe(chests, "chest_7", "chest_7");
  wallet.TrySpend(economy::Currency::OI, price);
  CreateBuyingSuper();
}

void GamesManager::BuySuperForGoldWeekly(Node* button) {
  const shop::SpecialCellView* cell = SpecialOfButton(button);
  if (!cell) return;
  const std::int64_t price = shop::PriceOf(cell->price);
  if (!wallet.CanPay(economy::Currency::Gold, price)) {
    ShowMissingCurrency(true);
    return;
  }
  state::Store& store = *services().store;
  store.setInt(keys::kSuperOI, 0);
  store.setInt(keys::kSuperGold, 0);
  store.setString(keys::kSuperChestName, "chest_8");
  owedChests.Owe(1, "chest_8", "chest_8");
  wallet.TrySpend(economy::Currency::Gold, price);
  CreateBuyingSuper();
}

// ---- the super item ----

void GamesManager::OpenSuperItem() {
  if (superItemWindow) superItemWindow->OpenItem();
}

void GamesManager::BuySuperItem(bool gold) {
  if (!superItemWindow) return;
  const content::SuperItem* item = superItemWindow->ShownItem();
  const int i = superItemWindow->shown();
  // Only the item on show is for sale, in its own currency at its own price.
  if (!item || (item->currency == content::Currency::Gold) != gold) return;
  const Label* priceLabel = static_cast<std::size_t>(i) < superItemWindow->btnPrices.size()
                                ? superItemWindow->btnPrices[static_cast<std::size_t>(i)]
                                : nullptr;
  const std::int64_t price = shop::PriceOf(priceLabel);
  if (!wallet.TrySpend(gold ? economy::Currency::Gold : economy::Currency::OI, price)) {
    ShowMissingCurrency(gold);
    return;
  }
  state::Store& store = *services().store;
  // The OI and gold the window lists are part of what was bought.
  if (item->oi > 0) wallet.Add(economy::Currency::OI, item->oi);
  if (item->gold > 0) wallet.Add(economy::Currency::Gold, item->gold);
  store.setString(keys::kSuperChestName, item->chest);
  // The first chest is of the item's currency, the others of its own kind.
  owedChests.Owe(item->chests, gold ? "chest_8" : "chest_7", item->chest);
  CreateBuyingSuper();
  CloseWindow(superItem);
}

void GamesManager::BuySuperForOI() { BuySuperItem(false); }
void GamesManager::BuySuperForGold() { BuySuperItem(true); }

void GamesManager::OpenSuperInfo() {
  if (!missionBoard.slots.empty() && missionBoard.slots.front())
    missionBoard.slots.front()->CalculateSuperInfo(services().store->getString(keys::kSuperChestName));
  Show(superInfo, true);
}

void GamesManager::CloseSuperInfo() { Show(superInfo, false); }

void GamesManager::CloseSuperItem() {
  // An offer on show owes nothing until it is bought, so closing it leaves
  // the chests of earlier purchases owed.
  CloseWindow(superItem);
}

}  // namespace tt

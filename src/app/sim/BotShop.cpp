// The bot in the shop: every couple of minutes it opens the shop, takes the
// free chest when offered, watches the free card's video, buys the cheapest
// card offer it can pay with OI, the weekly special and then the dearest
// thief when they cost at most half of what it holds of their currency, and
// closes the shop. The super item is bought when it can be paid, else its
// window is closed. One tap a look, as in the other windows.

#include <algorithm>
#include <limits>

#include "app/sim/BotParts.h"
#include "platform/Ads.h"
#include "platform/Services.h"
#include "shop/ShopMoney.h"
#include "state/Keys.h"

namespace tt::sim::bot {

namespace {

const Label* labelOf(const platform::Scene& scene, platform::NodeId id) {
  const platform::Node* node = scene.node(id);
  return node ? node->label() : nullptr;
}

platform::NodeId find(const platform::Scene& scene, const std::string& name) { return idOf(scene.find(name)); }

PricedNodes pricedNodes(const platform::Scene& scene, const std::string& buy, const std::string& price,
                        const std::string& icon) {
  return {find(scene, buy), find(scene, price), find(scene, icon)};
}

bool paidInGold(const platform::Scene& scene, const PricedNodes& item) {
  const platform::Node* icon = scene.node(item.icon);
  return icon && icon->image() && icon->image()->picture() == "main_resource_yellow";
}

std::int64_t priceOf(const platform::Scene& scene, const PricedNodes& item) {
  return shop::PriceOf(labelOf(scene, item.price));
}

bool videoLoaded(const platform::Scene& scene) {
  const platform::Ads* ads = scene.services().ads;
  return ads && ads->isLoaded();
}

}  // namespace

ShopNodes findShopNodes(const platform::Scene& scene) {
  ShopNodes n;
  n.open = find(scene, "Button_shop");
  n.shop = find(scene, "Shop");
  n.close = find(scene, "Shop_close");
  n.freeChest = find(scene, "Chest_free_button");
  n.freeChestCountdown = find(scene, std::string(state::keys::kChestFree));
  n.freeCard = find(scene, "Shop_card_free_buy");
  n.oi = find(scene, "All_OI");
  n.gold = find(scene, "All_gold");
  n.cardReward = find(scene, "CardReward");
  n.cardRewardClose = find(scene, "CardReward_close");
  n.superItem = find(scene, "SuperItem");
  n.superItemClose = find(scene, "SuperItem_close");
  for (int i = 0;; ++i) {
    const std::string name = "Shop_card_" + std::to_string(i);
    if (!scene.find(name)) break;
    n.cards.push_back(pricedNodes(scene, name + "_buy", name + "_price", name + "_price_icon"));
  }
  for (int i = 0;; ++i) {
    const std::string name = "Special_" + std::to_string(i);
    if (!scene.find(name)) break;
    n.specials.push_back(pricedNodes(scene, name + "_buy", name + "_price", name + "_price_icon"));
  }
  for (int i = 1;; ++i) {
    const std::string name = "Thief_" + std::to_string(i);
    if (!scene.find(name + "_buy")) break;
    n.thieves.push_back(pricedNodes(scene, name + "_buy", name + "_price", name + "_price_icon"));
  }
  for (int i = 0;; ++i) {
    const std::string name = "SuperItem_buy_" + std::to_string(i);
    if (!scene.find(name)) break;
    n.superItems.push_back(pricedNodes(scene, name, name + "_price", name + "_icon"));
  }
  return n;
}

bool superItemStep(platform::Scene& scene, const ShopNodes& n, bool buy, Taps& taps) {
  if (!open(scene, n.superItem)) return false;
  if (buy) {
    for (const PricedNodes& item : n.superItems) {
      if (!shown(scene, item.buy)) continue;
      const std::int64_t price = priceOf(scene, item);
      const std::int64_t balance = shop::Balance(labelOf(scene, paidInGold(scene, item) ? n.gold : n.oi));
      if (price >= 0 && price <= balance && press(scene, item.buy, taps)) return true;
    }
  }
  press(scene, n.superItemClose, taps);
  return true;
}

bool shopStep(platform::Scene& scene, const ShopNodes& n, ShopVisit& visit, std::int64_t stepNumber,
              std::int64_t everySteps, Taps& taps) {
  if (open(scene, n.cardReward)) {
    press(scene, n.cardRewardClose, taps);  // shows a second after the card
    return true;
  }
  if (!open(scene, n.shop)) {
    visit = {.openedAt = visit.openedAt};
    if (stepNumber - visit.openedAt < everySteps || !press(scene, n.open, taps)) return false;
    visit.openedAt = stepNumber;
    return true;
  }
  const std::int64_t oi = shop::Balance(labelOf(scene, n.oi));
  const std::int64_t gold = shop::Balance(labelOf(scene, n.gold));
  auto spare = [&](const PricedNodes& item) { return 2 * priceOf(scene, item) <= (paidInGold(scene, item) ? gold : oi); };
  if (!visit.chestTried) {
    visit.chestTried = true;
    // Offered while its countdown is hidden.
    if (!shown(scene, n.freeChestCountdown) && press(scene, n.freeChest, taps)) return true;
  }
  if (!visit.freeCardTried) {
    visit.freeCardTried = true;
    if (videoLoaded(scene) && press(scene, n.freeCard, taps)) return true;
  }
  if (!visit.cardTried) {
    visit.cardTried = true;
    const PricedNodes* cheapest = nullptr;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const PricedNodes& card : n.cards) {
      if (!shown(scene, card.buy) || paidInGold(scene, card)) continue;
      const std::int64_t price = priceOf(scene, card);
      if (price >= 0 && price <= oi && price < best) best = price, cheapest = &card;
    }
    if (cheapest && press(scene, cheapest->buy, taps)) return true;
  }
  if (!visit.specialTried) {
    visit.specialTried = true;
    // On sale for a day a week: one cell shows.
    for (const PricedNodes& special : n.specials) {
      if (shown(scene, special.buy) && priceOf(scene, special) >= 0 && spare(special) &&
          press(scene, special.buy, taps))
        return true;
    }
  }
  if (!visit.thiefTried) {
    visit.thiefTried = true;
    for (auto it = n.thieves.rbegin(); it != n.thieves.rend(); ++it) {
      if (priceOf(scene, *it) >= 0 && spare(*it) && press(scene, it->buy, taps)) return true;
    }
  }
  press(scene, n.close, taps);
  return true;
}

}  // namespace tt::sim::bot

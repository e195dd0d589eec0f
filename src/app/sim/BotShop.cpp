// The bot in the shop: every couple of minutes it opens the shop, takes the
// free chest when offered, buys the cheapest card offer it can pay with OI,
// then the dearest thief that costs at most half its gold, and
// closes the shop. One tap a look, as in the other windows.

#include <algorithm>
#include <limits>

#include "app/sim/BotParts.h"
#include "shop/ShopMoney.h"
#include "state/Keys.h"

namespace tt::sim::bot {

namespace {

const Label* labelOf(const platform::Scene& scene, platform::NodeId id) {
  const platform::Node* node = scene.node(id);
  return node ? node->label() : nullptr;
}

platform::NodeId find(const platform::Scene& scene, const std::string& name) { return idOf(scene.find(name)); }

}  // namespace

ShopNodes findShopNodes(const platform::Scene& scene) {
  ShopNodes n;
  n.open = find(scene, "Button_shop");
  n.shop = find(scene, "Shop");
  n.close = find(scene, "Shop_close");
  n.freeChest = find(scene, "Chest_free_button");
  n.freeChestCountdown = find(scene, std::string(state::keys::kChestFree));
  n.oi = find(scene, "All_OI");
  n.gold = find(scene, "All_gold");
  n.cardReward = find(scene, "CardReward");
  n.cardRewardClose = find(scene, "CardReward_close");
  for (int i = 0;; ++i) {
    const std::string name = "Shop_card_" + std::to_string(i);
    if (!scene.find(name)) break;
    n.cards.push_back({find(scene, name + "_buy"), find(scene, name + "_price"), find(scene, name + "_price_icon")});
  }
  for (int i = 1;; ++i) {
    const platform::NodeId buy = find(scene, "Thief_" + std::to_string(i) + "_buy");
    if (!buy) break;
    n.thieves.push_back({buy, find(scene, "Thief_" + std::to_string(i) + "_price"), 0});
  }
  return n;
}

bool shopStep(platform::Scene& scene, const ShopNodes& n, ShopVisit& visit, std::int64_t stepNumber, Taps& taps) {
  if (open(scene, n.cardReward)) {
    press(scene, n.cardRewardClose, taps);  // shows a second after the purchase
    return true;
  }
  if (!open(scene, n.shop)) {
    visit.chestTried = visit.cardTried = visit.thiefTried = false;
    if (stepNumber - visit.openedAt < kShopEvery || !press(scene, n.open, taps)) return false;
    visit.openedAt = stepNumber;
    return true;
  }
  if (!visit.chestTried) {
    visit.chestTried = true;
    // Offered while its countdown is hidden.
    if (!shown(scene, n.freeChestCountdown) && press(scene, n.freeChest, taps)) return true;
  }
  if (!visit.cardTried) {
    visit.cardTried = true;
    const std::int64_t oi = shop::Balance(labelOf(scene, n.oi));
    const PricedNodes* cheapest = nullptr;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const PricedNodes& card : n.cards) {
      const platform::Node* icon = scene.node(card.icon);
      if (!shown(scene, card.buy) || !icon || !icon->image() || icon->image()->picture() != "main_resource_blue")
        continue;
      const std::int64_t price = shop::PriceOf(labelOf(scene, card.price));
      if (price >= 0 && price <= oi && price < best) best = price, cheapest = &card;
    }
    if (cheapest && press(scene, cheapest->buy, taps)) return true;
  }
  if (!visit.thiefTried) {
    visit.thiefTried = true;
    // Spare gold: the dearest thief that costs at most half of it.
    const std::int64_t gold = shop::Balance(labelOf(scene, n.gold));
    for (auto it = n.thieves.rbegin(); it != n.thieves.rend(); ++it) {
      const std::int64_t price = shop::PriceOf(labelOf(scene, it->price));
      if (price >= 0 && 2 * price <= gold && press(scene, it->buy, taps)) return true;
    }
  }
  press(scene, n.close, taps);
  return true;
}

}  // namespace tt::sim::bot

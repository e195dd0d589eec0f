#pragma once
// Builds the chests' views: the reward window (chests/RewardView.h) and the
// card offers inside the shop's list (chests/ShopCardsView.h), and sets the
// manager's references to them.

#include "platform/Scene.h"

namespace tt {
class GamesManager;
}

namespace tt::chests {

// Needs the loot-box window built: the reward window shows its chest.
void BuildRewardWindow(Scene& scene, Node& windows, GamesManager& manager);
// Inside the shop's list (manager.shopOwner.view.list).
void BuildShopCards(Scene& scene, GamesManager& manager);

}  // namespace tt::chests

#pragma once
// Builds the chests' views: the reward window (chests/RewardView.h) and the
// card offers inside the shop's list (chests/ShopCardsView.h), and fills
// the view structs with their parts. Their controls run their commands on
// `commands` (the camera, which carries the manager).

#include "chests/RewardView.h"
#include "chests/ShopCardsView.h"
#include "platform/Scene.h"

namespace tt::missions {
struct LootBoxView;
}

namespace tt::chests {

// Needs the loot-box window built: the reward window shows its chest, and
// sets the loot-box view's pictures of it.
void BuildRewardWindow(Scene& scene, Node& windows, RewardView& view, missions::LootBoxView& lootBox,
                       Node& commands);
void BuildShopCards(Scene& scene, Node& shopList, ShopCardsView& view, Node& commands);

}  // namespace tt::chests

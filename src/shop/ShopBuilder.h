#pragma once
// Builds the shop window with its sections, the bought-card window, the
// super-item window with its information panel, and the shop buttons beside
// the gold, comrade and OI counters (layout in shop/ShopView.h), and fills
// the shop owner's views with their parts.

#include <functional>
#include <string>

#include "chests/StackTime.h"
#include "content/ShopConfig.h"
#include "missions/MissionTable.h"
#include "platform/Scene.h"
#include "shop/Shop.h"

namespace tt::shop {

// The list's full height; the section jumps are measured from its end.
inline constexpr float kShopListHeight = 1500;

// What the builders work with: the buttons run their commands on `commands`
// (the node that carries the manager), and the countdowns report to `countdowns`.
struct ShopBuild {
  Scene& scene;
  Node& commands;
  Shop& shop;
  const content::ShopConfig& config;
  chests::CountdownHost& countdowns;
};

// A close control on `parent` that runs `command` on `commands`.
void CloseButtonOf(Scene& scene, Node& parent, Node& commands, const std::string& name, const std::string& command);
// The card offers' section is built by `buildCardOffers`, between the chests
// and the weekly special, once the list exists. The special's contents
// panel fills `weeklyInfo`.
void BuildShopWindow(const ShopBuild& build, Node& windows, missions::SuperInfoView& weeklyInfo,
                     const std::function<void()>& buildCardOffers);
void BuildCardRewardWindow(const ShopBuild& build, Node& windows);
// Its contents panel fills `info`.
void BuildSuperItemWindow(const ShopBuild& build, Node& windows, missions::SuperInfoView& info);
// The panel a tap on a top-bar counter opens (shop/CurrencyInfo.h).
void BuildCurrencyInfoWindow(const ShopBuild& build, Node& windows);
// Beside the counters of the top bar, which must be built already, as must
// the counters' panel.
void BuildCounterShopButtons(const ShopBuild& build);

}  // namespace tt::shop

#pragma once
// Builds the shop window with its sections, the bought-card window, the
// super-item window with its information panel, and the shop buttons beside
// the gold, comrade and OI counters (layout in shop/ShopView.h).

#include <string>

#include "platform/Scene.h"

namespace tt {
class GamesManager;
}  // namespace tt

namespace tt::shop {

// The list's full height; the section jumps are measured from its end.
inline constexpr float kShopListHeight = 1500;

// A close control on `parent` that runs `command` on the manager.
void CloseButtonOf(Scene& scene, Node& parent, GamesManager& manager, const std::string& name,
                   const std::string& command);
void BuildShopWindow(Scene& scene, Node& windows, GamesManager& manager);
void BuildCardRewardWindow(Scene& scene, Node& windows, GamesManager& manager);
void BuildSuperItemWindow(Scene& scene, Node& windows, GamesManager& manager);
// The panel a tap on a top-bar counter opens (shop/CurrencyInfo.h).
void BuildCurrencyInfoWindow(Scene& scene, Node& windows, GamesManager& manager);
// Beside the counters of the top bar, which must be built already, as must
// the counters' panel.
void BuildCounterShopButtons(Scene& scene, GamesManager& manager);

}  // namespace tt::shop

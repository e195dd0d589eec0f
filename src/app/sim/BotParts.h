#pragma once
// The bot's pieces, shared by its files: what it presses on the table
// (BotTable.cpp) and in the windows (BotWindows.cpp). Nodes are found by name
// once per scene, since each name search walks the whole tree.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "platform/Scene.h"

namespace tt::sim::bot {

using Taps = std::map<std::string, std::int64_t>;

// Presses a shown button; a tap the game takes counts under `command` (its
// first binding's command when empty). Ignored taps count for nothing.
bool press(platform::Scene& scene, platform::NodeId id, Taps& taps, std::string_view command = {});
bool shown(const platform::Scene& scene, platform::NodeId id);
// A window is open while its scale is not zero.
bool open(const platform::Scene& scene, platform::NodeId id);
platform::NodeId idOf(const platform::Node* node);

// ---- the table ----

struct Target {
  platform::NodeId button;
  std::size_t rule;
  std::size_t binding;  // which of the button's bindings the rule matched
};

// The buttons of the table, rescanned now and then (nodes come and go with
// effects): the rule buttons and the buy buttons in table order.
struct TableButtons {
  std::vector<Target> rules;
  std::vector<platform::NodeId> buys;
  std::vector<platform::NodeId> promotes;  // each producer's card button (shown when it can be promoted)
};

struct TabNodes {
  static constexpr int kBiomes = content::kBiomeCount;
  std::array<platform::NodeId, kBiomes + 1> tab{};         // "Button_tab_k"
  std::array<platform::NodeId, kBiomes + 1> affordable{};  // "Biom_affordable" of "Buy_biom_k"
  std::array<platform::NodeId, kBiomes + 1> firstCard{};   // the biome's first producer
};

TableButtons scanTable(platform::Scene& scene);
TabNodes findTabNodes(const platform::Scene& scene);
// The tab to look at next, and the tap that selects it.
int nextTab(const platform::Scene& scene, const TabNodes& tabs, int current);
void selectTab(platform::Scene& scene, const TabNodes& tabs, int k, Taps& taps);
// How the bot runs producers by hand: every idle one at each look
// (`perLook` 0), or that many a look, the idle ones in turn from the one
// after the last it tapped.
struct HarvestTurn {
  int perLook = 0;
  platform::NodeId last = 0;
};

// Runs idle producers, collects OI, buys biomes and the come-back claim, and
// turns the buy-quantity selector to MAX when `buyModes`.
void ruleStep(platform::Scene& scene, const TableButtons& buttons, HarvestTurn& harvest, bool buyModes, Taps& taps);
// Buys like a saving player (see BotTable.cpp).
void buyStep(platform::Scene& scene, const TableButtons& buttons, Taps& taps);

// ---- the windows ----

struct WindowNodes {
  // Missions and chests.
  std::vector<platform::NodeId> rewardButtons;
  platform::NodeId lootBox = 0;
  std::vector<platform::NodeId> claims;
  platform::NodeId reward = 0, chest = 0, next = 0, close = 0;
  // The rank-up.
  platform::NodeId rankUp = 0, newRank = 0, newRankClaim = 0;
  // Comrade upgrades.
  platform::NodeId comradesButton = 0, comradesAlarm = 0, comrades = 0, comradesClose = 0;
  std::vector<platform::NodeId> comradeUpgrades;
  // Cards: the producer card window, the collection and its card window,
  // the promotion result, and the shop a promotion opens at its OI section
  // when the OI is short.
  platform::NodeId cardInfo = 0, cardInfoPromote = 0, cardInfoClose = 0;
  platform::NodeId collectionButton = 0, collection = 0, collectionClose = 0;
  std::vector<std::pair<platform::NodeId, platform::NodeId>> collectionCards;  // view, its promotable mark
  platform::NodeId collectionInfo = 0, collectionPromote = 0, collectionInfoClose = 0;
  platform::NodeId promoted = 0, promotedClose = 0, shop = 0, shopClose = 0;
  platform::NodeId comeBack = 0, comeBackClaim = 0, comeBackClose = 0;
  // The guide's window and its step panels.
  platform::NodeId guide = 0;
  std::vector<platform::NodeId> guidePanels;
};

WindowNodes findWindowNodes(const platform::Scene& scene);

// How often the bot looks into the slower windows, in steps (the bot sets
// them from its time between looks).
struct WindowPace {
  int comradesEvery = 1;
  int collectionEvery = 1;
};

// The guide's note being read: dismissed once it has shown for `readFrames`.
// `buyModesShown` is set when a note that points at the buy-quantity
// selector has been read.
struct GuideReading {
  std::int64_t readFrames = 0;
  platform::NodeId panel = 0;
  std::int64_t seenAt = 0;  // frame
  bool buyModesShown = false;
};

// One look at the windows: a guide's panel is read and dismissed first (the
// look goes to reading it while it is read), then the open window on top is
// dealt with (one tap), then the indicators that open one. Returns true when
// it tapped or read. `frame` is the bot's frame count, for the reading time.
// `oiShort` remembers that a promotion was refused for too little OI (the
// shop opened), so the card window under it is closed rather than tried again.
bool windowStep(platform::Scene& scene, const WindowNodes& nodes, const TableButtons& table, const WindowPace& pace,
                std::int64_t stepNumber, std::int64_t frame, GuideReading& guide, bool& oiShort, Taps& taps);

// ---- calls and videos (BotAds.cpp) ----

struct AdNodes {
  platform::NodeId call = 0, offer = 0, offerWatch = 0, boost = 0, boostOpen = 0, boostWatch = 0, boostClose = 0;
};

AdNodes findAdNodes(const platform::Scene& scene);
// A ringing call, the video offer and the boost window; true when it tapped
// or a window of theirs is open.
bool adStep(platform::Scene& scene, const AdNodes& nodes, Taps& taps);

// ---- the shop (BotShop.cpp) ----

struct PricedNodes {
  platform::NodeId buy = 0, price = 0, icon = 0;
};

struct ShopNodes {
  platform::NodeId open = 0, shop = 0, close = 0, freeChest = 0, freeChestCountdown = 0, freeCard = 0, oi = 0,
                   gold = 0, cardReward = 0, cardRewardClose = 0, superItem = 0, superItemClose = 0;
  std::vector<PricedNodes> cards, specials, thieves, superItems;
};

// What the bot has tried in the shop since it opened it.
struct ShopVisit {
  bool chestTried = false, freeCardTried = false, cardTried = false, specialTried = false, thiefTried = false;
  std::int64_t openedAt = 0;  // the step
};

inline constexpr double kShopEverySeconds = 120;

ShopNodes findShopNodes(const platform::Scene& scene);
// Opens the shop `everySteps` steps after it last did and works through it
// (see BotShop.cpp); true when it tapped or the shop or its card window is open.
bool shopStep(platform::Scene& scene, const ShopNodes& nodes, ShopVisit& visit, std::int64_t stepNumber,
              std::int64_t everySteps, Taps& taps);
// The super item's window, which opens by itself at some levels: bought when
// `buy` and it can be paid, else closed; true when the window is open.
bool superItemStep(platform::Scene& scene, const ShopNodes& nodes, bool buy, Taps& taps);

}  // namespace tt::sim::bot

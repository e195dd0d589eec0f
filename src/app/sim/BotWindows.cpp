// The bot in the windows: missions and their chests, the rank-up, comrade
// upgrades, card promotion and the come-back window. One tap a look, on the
// window on top, as a player works through one window at a time.

#include <string>
#include <tuple>

#include "app/sim/BotParts.h"
#include "platform/Services.h"
#include "progression/IntroductionView.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::sim::bot {

platform::NodeId idOf(const platform::Node* node) { return node ? node->id() : 0; }

bool shown(const platform::Scene& scene, platform::NodeId id) {
  const platform::Node* node = scene.node(id);
  return node && node->shown();
}

bool open(const platform::Scene& scene, platform::NodeId id) {
  const platform::Node* window = scene.node(id);
  return window && window->shown() && window->scale().x != 0;
}

bool press(platform::Scene& scene, platform::NodeId id, Taps& taps, std::string_view command) {
  platform::Node* node = scene.node(id);
  if (!node || !node->shown() || !node->button() || node->button()->bindings().empty()) return false;
  if (!scene.tap(*node)) return false;
  ++taps[std::string(command.empty() ? std::string_view(node->button()->bindings().front().command) : command)];
  return true;
}

namespace {

// The button that turns the buy-quantity mode (x1, 10%, 50%, MAX).
constexpr std::string_view kBuyModeSelector = "Speed_button";

platform::NodeId find(const platform::Scene& scene, const std::string& name) { return idOf(scene.find(name)); }
platform::NodeId findIn(const platform::Scene& scene, platform::NodeId parent, const std::string& name) {
  const platform::Node* node = scene.node(parent);
  return idOf(node ? node->find(name) : nullptr);
}

// The chests: in the reward window close it when it offers to, else open the
// chest, else reveal the next reward; in the loot-box window claim the chest.
// Taps the game ignores (a reveal still coming in) are tried again later.
bool chestWindows(platform::Scene& scene, const WindowNodes& n, Taps& taps) {
  if (open(scene, n.reward)) {
    if (!press(scene, n.close, taps) && !press(scene, n.chest, taps)) press(scene, n.next, taps);
    return true;
  }
  if (open(scene, n.lootBox)) {
    for (platform::NodeId claim : n.claims)
      if (press(scene, claim, taps)) break;
    return true;
  }
  return false;
}

// A card window promotes when its promote button shows (copies and OI
// suffice), else closes; the result closes, and so does the shop a refused
// promotion opened.
bool cardWindows(platform::Scene& scene, const WindowNodes& n, bool& oiShort, Taps& taps) {
  if (open(scene, n.promoted)) return press(scene, n.promotedClose, taps), true;
  if (open(scene, n.shop) && (open(scene, n.cardInfo) || open(scene, n.collectionInfo))) {
    oiShort = true;
    press(scene, n.shopClose, taps);
    return true;
  }
  for (auto [window, promote, close] : {std::tuple{n.cardInfo, n.cardInfoPromote, n.cardInfoClose},
                                        std::tuple{n.collectionInfo, n.collectionPromote, n.collectionInfoClose}}) {
    if (!open(scene, window)) continue;
    if (oiShort || !press(scene, promote, taps)) press(scene, close, taps);
    return true;
  }
  if (open(scene, n.collection)) {
    if (oiShort) {
      oiShort = false;
      press(scene, n.collectionClose, taps);
      return true;
    }
    for (auto [view, mark] : n.collectionCards) {
      if (shown(scene, mark) && press(scene, view, taps)) return true;
    }
    press(scene, n.collectionClose, taps);
    return true;
  }
  return false;
}

// The level chest's way: the new-rank window's claim, once (its claimed mark
// shows while the window closes).
bool rankWindow(platform::Scene& scene, const WindowNodes& n, Taps& taps) {
  if (!open(scene, n.newRank)) return false;
  const platform::Node* claim = scene.node(n.newRankClaim);
  const platform::Node* claimed = claim && claim->childCount() > 0 ? claim->child(0) : nullptr;
  if (!claimed || !claimed->activeSelf()) press(scene, n.newRankClaim, taps);
  return true;
}

// The comrade upgrades bought so far, over the biomes.
std::int64_t upgradesBought(const platform::Scene& scene) {
  const state::Store& store = *scene.services().store;
  std::int64_t bought = 0;
  for (int k = 1; k <= content::kBiomeCount; ++k)
    bought += state::ReadInteger(store.viewString(state::keys::comradesAllCount(k))).value_or(0);
  return bought;
}

// Every upgrade while the badge says one is affordable, then the close. A
// press the game takes may still buy nothing (the resource falls short), so
// the window also closes when the presses bought nothing: a badge that
// promises more than the buttons sell must not keep the bot in the window.
bool comradesWindow(platform::Scene& scene, const WindowNodes& n, Taps& taps) {
  if (!open(scene, n.comrades)) return false;
  const std::int64_t before = upgradesBought(scene);
  if (shown(scene, n.comradesAlarm)) {
    for (platform::NodeId upgrade : n.comradeUpgrades) press(scene, upgrade, taps);
  }
  if (upgradesBought(scene) == before) press(scene, n.comradesClose, taps);
  return true;
}

bool comeBackWindow(platform::Scene& scene, const WindowNodes& n, Taps& taps) {
  if (!open(scene, n.comeBack)) return false;
  // The claim takes taps until it is taken; then the close shows.
  if (!press(scene, n.comeBackClaim, taps)) press(scene, n.comeBackClose, taps);
  return true;
}

// Does the guide's step point at the buy-quantity selector?
bool pointsAtBuyModes(std::size_t step) {
  for (std::string_view path : progression::IntroductionStepTargetOf(static_cast<int>(step)).paths) {
    if (path.substr(0, path.find('/')) == kBuyModeSelector) return true;
  }
  return false;
}

// The guide's note: read for its time from when it first shows, then tapped.
bool guideStep(platform::Scene& scene, const WindowNodes& n, std::int64_t frame, GuideReading& guide, Taps& taps) {
  if (!open(scene, n.guide)) return false;
  for (std::size_t step = 0; step < n.guidePanels.size(); ++step) {
    const platform::NodeId panel = n.guidePanels[step];
    if (!shown(scene, panel)) continue;
    if (panel != guide.panel) guide = {guide.readFrames, panel, frame, guide.buyModesShown};
    if (frame - guide.seenAt < guide.readFrames) return true;
    if (!press(scene, panel, taps)) continue;
    if (pointsAtBuyModes(step)) guide.buyModesShown = true;
    guide.panel = 0;
    return true;
  }
  return false;
}

}  // namespace

WindowNodes findWindowNodes(const platform::Scene& scene) {
  WindowNodes n;
  for (int i = 1;; ++i) {
    const platform::Node* slot = scene.find("Mission_" + std::to_string(i));
    if (!slot) break;
    n.rewardButtons.push_back(idOf(slot->find("Mission_reward")));
  }
  n.lootBox = find(scene, "LootBox");
  for (int v = 0;; ++v) {
    const platform::NodeId claim = find(scene, "LootBox_claim_" + std::to_string(v));
    if (!claim) break;
    n.claims.push_back(claim);
  }
  n.reward = find(scene, "Reward_window");
  n.chest = find(scene, "Reward_chest");
  n.next = find(scene, "Reward_tap");
  n.close = find(scene, "Reward_close");

  n.rankUp = find(scene, "RankUp");
  n.newRank = find(scene, "NewRank");
  n.newRankClaim = find(scene, "NewRank_claim");

  n.comradesButton = find(scene, "Button_comrades");
  n.comradesAlarm = find(scene, "Comrades_alarm");
  n.comrades = find(scene, "UpdateComrades");
  n.comradesClose = find(scene, "UpdateComrades_close");
  for (int k = 1; k <= content::kBiomeCount; ++k) n.comradeUpgrades.push_back(find(scene, "Button_upgrade_" + std::to_string(k)));

  n.cardInfo = find(scene, "CardInfo");
  n.cardInfoPromote = find(scene, "CardInfo_promote");
  n.cardInfoClose = find(scene, "CardInfo_close");
  n.collectionButton = find(scene, "Button_all_cards");
  n.collection = find(scene, "AllCards");
  n.collectionClose = find(scene, "AllCards_close");
  for (int c = 1;; ++c) {
    const platform::NodeId view = find(scene, "Collection_Card_" + std::to_string(c));
    if (!view) break;
    n.collectionCards.emplace_back(view, findIn(scene, view, "Card_promotable_1"));
  }
  n.collectionInfo = find(scene, "CardInfoEpic");
  n.collectionPromote = find(scene, "CardInfoEpic_promote");
  n.collectionInfoClose = find(scene, "CardInfoEpic_close");
  n.guide = find(scene, "WindowNPC");
  if (const platform::Node* guide = scene.node(n.guide)) {
    for (std::size_t i = 0; i < guide->childCount(); ++i) n.guidePanels.push_back(idOf(guide->child(i)));
  }
  n.promoted = find(scene, "Promote_card");
  n.promotedClose = find(scene, "Promote_card_close");
  n.shop = find(scene, "Shop");
  n.shopClose = find(scene, "Shop_close");

  n.comeBack = find(scene, "ComeBack");
  n.comeBackClaim = find(scene, "ComeBack_claim");
  n.comeBackClose = find(scene, "ComeBack_close");
  return n;
}

bool windowStep(platform::Scene& scene, const WindowNodes& n, const TableButtons& table, const WindowPace& pace,
                std::int64_t stepNumber, std::int64_t frame, GuideReading& guide, bool& oiShort, Taps& taps) {
  if (guideStep(scene, n, frame, guide, taps)) return true;
  if (chestWindows(scene, n, taps) || cardWindows(scene, n, oiShort, taps) || rankWindow(scene, n, taps) ||
      comradesWindow(scene, n, taps) || comeBackWindow(scene, n, taps)) {
    return true;
  }
  oiShort = false;  // every card window is closed
  if (press(scene, n.rankUp, taps)) return true;
  for (platform::NodeId button : n.rewardButtons)
    if (press(scene, button, taps)) return true;
  for (platform::NodeId promote : table.promotes)
    if (press(scene, promote, taps)) return true;
  if (stepNumber % pace.comradesEvery == 0 && shown(scene, n.comradesAlarm) && press(scene, n.comradesButton, taps))
    return true;
  if (stepNumber % pace.collectionEvery == 0 && press(scene, n.collectionButton, taps)) return true;
  return false;
}

}  // namespace tt::sim::bot

#include "app/sim/Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "app/sim/SimGame.h"
#include "content/Content.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Scene.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::sim {

namespace {

// How often the bot looks at the table, in frames (half a second).
constexpr std::int64_t kStepFrames = 30;
// How often it looks for new buttons, in steps (nodes come and go with effects).
constexpr int kRescanSteps = 20;

constexpr std::string_view kBuy = "ObjectBehaviour.BuyObject";

ObjectBehaviour* producerOf(const platform::Scene& scene, const platform::Binding& binding) {
  platform::Node* card = scene.node(binding.target);
  return card ? card->getComponent<ObjectBehaviour>() : nullptr;
}

bool always(const platform::Scene&, const platform::Binding&) { return true; }
// A cycle by hand only when none runs and the producer does not run by itself.
bool idle(const platform::Scene& scene, const platform::Binding& binding) {
  const ObjectBehaviour* producer = producerOf(scene, binding);
  return producer && !producer->isStart && !producer->isAuto;
}

// The buy-quantity selector until it buys all that is affordable.
bool notMax(const platform::Scene& scene, const platform::Binding& binding) {
  const platform::NodeId labelId = binding.nodeArgs.empty() ? 0 : binding.nodeArgs.front();
  const platform::Node* node = scene.node(labelId);
  return node && node->label() && node->label()->text() != "MAX";
}

// What the bot presses besides buy buttons, by the command a button runs,
// and when. `firstOnly`: only the first such button in the tree. Every idle
// producer is run by hand, as producers without auto mode need. Biome
// buttons and the come-back claim take taps only while they can be used,
// which the tap itself checks.
struct Rule {
  std::string_view command;
  bool firstOnly;
  bool (*when)(const platform::Scene&, const platform::Binding&);
};
constexpr std::array kRules = {
    Rule{"GamesManager.SetUpSpeed", true, notMax},
    Rule{"ObjectBehaviour.GetByHand", false, idle},
    Rule{"ObjectBehaviour.GetOI", false, always},
    Rule{"GamesManager.BuyNewBiom", false, always},
    Rule{"GamesManager.CloseComeBack", false, always},
};
constexpr std::size_t kBuyRule = kRules.size();  // the index buys are counted under

struct Target {
  platform::NodeId button;
  std::size_t rule;
  std::size_t binding;  // which of the button's bindings the rule matched
};

// The nodes the bot reads to pick a tab, by biome (index 1 to 5). They are
// part of the built scene, so they are found by name once per scene: each
// name search walks the whole tree.
struct TabNodes {
  static constexpr int kBiomes = content::kBiomeCount;
  std::array<platform::NodeId, kBiomes + 1> tab{};         // "Button_tab_k"
  std::array<platform::NodeId, kBiomes + 1> affordable{};  // "Biom_affordable" of "Buy_biom_k"
  std::array<platform::NodeId, kBiomes + 1> firstCard{};   // the biome's first producer
};

struct Buttons {
  std::vector<Target> rules;
  std::vector<platform::NodeId> buys;  // buy buttons in table order
};

platform::NodeId idOf(const platform::Node* node) { return node ? node->id() : 0; }

void collect(const platform::Node& node, Buttons& out, std::vector<bool>& taken) {
  if (const platform::Button* button = node.button()) {
    const auto& bindings = button->bindings();
    for (std::size_t b = 0; b < bindings.size(); ++b) {
      if (bindings[b].command == kBuy) out.buys.push_back(node.id());
      for (std::size_t r = 0; r < kRules.size(); ++r) {
        if (bindings[b].command != kRules[r].command) continue;
        if (kRules[r].firstOnly && taken[r]) continue;
        taken[r] = true;
        out.rules.push_back({node.id(), r, b});
      }
    }
  }
  for (const auto& child : node.children()) collect(*child, out, taken);
}

Buttons scan(platform::Scene& scene) {
  Buttons buttons;
  std::vector<bool> taken(kRules.size(), false);
  collect(scene.root(), buttons, taken);
  return buttons;
}

TabNodes findTabNodes(const platform::Scene& scene) {
  TabNodes tabs;
  for (int k = 1; k <= TabNodes::kBiomes; ++k) {
    tabs.tab[k] = idOf(scene.find("Button_tab_" + std::to_string(k)));
    const platform::Node* buy = scene.find("Buy_biom_" + std::to_string(k));
    tabs.affordable[k] = idOf(buy ? buy->find("Biom_affordable") : nullptr);
    tabs.firstCard[k] = idOf(scene.find("Card_" + std::to_string(content::FirstProducerIndex(k) + 1)));
  }
  return tabs;
}

// The producer behind a shown buy button.
ObjectBehaviour* buyable(platform::Scene& scene, platform::NodeId id, platform::Node*& button) {
  button = scene.node(id);
  if (!button || !button->shown() || !button->button()) return nullptr;
  for (const platform::Binding& binding : button->button()->bindings()) {
    if (binding.command == kBuy) return producerOf(scene, binding);
  }
  return nullptr;
}

// Buys like a saving player: the highest open producer whenever it is
// affordable; a lower one only with the comrades left over after the highest
// one's price, since comrades come slowly and every producer wants them.
void buyStep(platform::Scene& scene, const std::vector<platform::NodeId>& buys, std::int64_t& taps) {
  struct Open {
    platform::Node* button;
    ObjectBehaviour* producer;
  };
  std::vector<Open> open;
  for (platform::NodeId id : buys) {
    platform::Node* button = nullptr;
    if (ObjectBehaviour* producer = buyable(scene, id, button)) open.push_back({button, producer});
  }
  if (open.empty()) return;
  const ObjectBehaviour& goal = *open.back().producer;
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    ObjectBehaviour& producer = *it->producer;
    if (!producer.isReadyBuy) continue;
    if (&producer != &goal && producer.all_comrades && !goal.isReadyBuy) {
      const std::string left =
          ForConvertNumbers::FormatMoney("-" + producer.discountComrades, producer.all_comrades->text());
      if (left.starts_with('-') || !ForConvertNumbers::IsMoney(left, goal.discountComrades)) continue;
    }
    if (scene.tap(*it->button)) ++taps;
  }
}

// The nodes of the chest loop: the missions' reward buttons, the loot-box
// window with its claim controls, and the reward window's chest, tap area
// and close control. Found by name once per scene.
struct ChestNodes {
  std::vector<platform::NodeId> rewardButtons;
  platform::NodeId lootBox = 0;
  std::vector<platform::NodeId> claims;
  platform::NodeId reward = 0, chest = 0, next = 0, close = 0;
};

ChestNodes findChestNodes(const platform::Scene& scene) {
  ChestNodes nodes;
  for (int i = 1;; ++i) {
    const platform::Node* slot = scene.find("Mission_" + std::to_string(i));
    if (!slot) break;
    nodes.rewardButtons.push_back(idOf(slot->find("Mission_reward")));
  }
  nodes.lootBox = idOf(scene.find("LootBox"));
  for (int v = 0;; ++v) {
    const platform::Node* claim = scene.find("LootBox_claim_" + std::to_string(v));
    if (!claim) break;
    nodes.claims.push_back(claim->id());
  }
  nodes.reward = idOf(scene.find("Reward_window"));
  nodes.chest = idOf(scene.find("Reward_chest"));
  nodes.next = idOf(scene.find("Reward_tap"));
  nodes.close = idOf(scene.find("Reward_close"));
  return nodes;
}

// One look at the chests, as a player does: in the reward window close it
// when it offers to, else open the chest, else reveal the next reward; in the
// loot-box window claim the chest; otherwise press a finished mission's
// reward button. Taps the game ignores (a reveal still coming in) count for
// nothing and are tried again half a second later.
void chestStep(platform::Scene& scene, const ChestNodes& nodes, std::map<std::string, std::int64_t>& taps) {
  auto open = [&](platform::NodeId id) {
    const platform::Node* window = scene.node(id);
    return window && window->scale().x != 0;
  };
  auto press = [&](platform::NodeId id) {
    platform::Node* node = scene.node(id);
    if (!node || !node->button() || node->button()->bindings().empty()) return false;
    if (!scene.tap(*node)) return false;
    ++taps[node->button()->bindings().front().command];
    return true;
  };
  if (open(nodes.reward)) {
    if (!press(nodes.close) && !press(nodes.chest)) press(nodes.next);
    return;
  }
  if (open(nodes.lootBox)) {
    for (platform::NodeId claim : nodes.claims)
      if (press(claim)) return;
    return;
  }
  for (platform::NodeId button : nodes.rewardButtons)
    if (press(button)) return;
}

// The nodes of the calls and videos: the call, the video offer, the boost
// window and the button that opens it. Found by name once per scene.
struct AdNodes {
  platform::NodeId call = 0, offer = 0, offerWatch = 0, boost = 0, boostOpen = 0, boostWatch = 0, boostClose = 0;
};

AdNodes findAdNodes(const platform::Scene& scene) {
  return {idOf(scene.find("Call")),          idOf(scene.find("WatchAd")),
          idOf(scene.find("WatchAd_watch")), idOf(scene.find("Commercial")),
          idOf(scene.find("Button_ads")),    idOf(scene.find("Commercial_watch")),
          idOf(scene.find("Commercial_close"))};
}

// One look at the calls and videos, as a player does: answer a ringing call
// and watch the video it offers; with no boost running open the boost window,
// watch its video and close the window once the boost runs. Videos play to
// their reward (the bot watches them to the end).
void adStep(platform::Scene& scene, const AdNodes& nodes, std::map<std::string, std::int64_t>& taps) {
  auto open = [&](platform::NodeId id) {
    const platform::Node* window = scene.node(id);
    return window && window->scale().x != 0;
  };
  auto press = [&](platform::NodeId id) {
    platform::Node* node = scene.node(id);
    if (!node || !node->shown() || !node->button() || node->button()->bindings().empty()) return false;
    if (!scene.tap(*node)) return false;
    ++taps[node->button()->bindings().front().command];
    return true;
  };
  const platform::Node* call = scene.node(nodes.call);
  const platform::Animator* ring = call ? call->animator() : nullptr;
  if (ring && ring->getBool("isEnd") && press(nodes.call)) return;
  if (open(nodes.offer)) {
    press(nodes.offerWatch);
    return;
  }
  const bool boosted = scene.services().store->viewString(state::keys::kCommercial) == state::kYes;
  if (open(nodes.boost)) {
    press(boosted ? nodes.boostClose : nodes.boostWatch);
    return;
  }
  if (!boosted) press(nodes.boostOpen);
}

// The tab the bot looks at next: a biome it can buy first, else the next open
// biome in turn, since only the shown tab's buttons take taps.
int nextTab(const platform::Scene& scene, const TabNodes& tabs, int current) {
  auto shown = [&](platform::NodeId id) {
    const platform::Node* node = scene.node(id);
    return node && node->shown();
  };
  for (int k = 2; k <= TabNodes::kBiomes; ++k) {
    if (shown(tabs.affordable[k])) return k;
  }
  for (int step = 1; step <= TabNodes::kBiomes; ++step) {
    const int k = (current + step - 1) % TabNodes::kBiomes + 1;
    if (k == 1 || shown(tabs.firstCard[k])) return k;
  }
  return 1;
}

void selectTab(platform::Scene& scene, const TabNodes& tabs, int k, std::int64_t& taps) {
  if (platform::Node* tab = scene.node(tabs.tab[k]); tab && scene.tap(*tab)) ++taps;
}

}  // namespace

BotReport runBot(SimGame& game, std::int64_t frames) {
  BotReport report;
  platform::Scene* scanned = nullptr;
  Buttons buttons;
  TabNodes tabs;
  ChestNodes chests;
  AdNodes ads;
  std::map<std::string, std::int64_t> chestTaps;
  // A player whose videos always load and who watches them to the end.
  game.services().ads.setAutomatic(true);
  if (!game.services().ads.isLoaded()) game.services().ads.completeLoad();
  int sinceScan = 0;
  std::vector<std::int64_t> taps(kRules.size() + 1, 0);
  std::int64_t tabTaps = 0;
  int tab = 1;

  for (std::int64_t done = 0; done < frames;) {
    const std::int64_t chunk = std::min(kStepFrames, frames - done);
    game.runFrames(chunk);
    done += chunk;

    platform::Scene* scene = game.scene();
    if (!scene) continue;
    if (scene != scanned) {
      tabs = findTabNodes(*scene);
      chests = findChestNodes(*scene);
      ads = findAdNodes(*scene);
    }
    if (scene != scanned || ++sinceScan >= kRescanSteps) {
      buttons = scan(*scene);
      scanned = scene;
      sinceScan = 0;
    }
    if (const int k = nextTab(*scene, tabs, tab); k != tab) {
      selectTab(*scene, tabs, k, tabTaps);
      tab = k;
    }
    for (const Target& target : buttons.rules) {
      platform::Node* node = scene->node(target.button);
      if (!node || !node->shown() || !node->button()) continue;
      const auto& bindings = node->button()->bindings();
      if (target.binding >= bindings.size() || !kRules[target.rule].when(*scene, bindings[target.binding])) continue;
      // Ignored taps (not interactable, a closed window) count for nothing.
      if (scene->tap(*node)) ++taps[target.rule];
    }
    buyStep(*scene, buttons.buys, taps[kBuyRule]);
    chestStep(*scene, chests, chestTaps);
    adStep(*scene, ads, chestTaps);
  }
  report.frames = frames;
  if (tabTaps) report.taps["GamesManager.SelectTab"] = tabTaps;
  for (const auto& [command, count] : chestTaps) report.taps[command] += count;
  for (std::size_t r = 0; r <= kRules.size(); ++r) {
    if (taps[r]) report.taps[std::string(r == kBuyRule ? kBuy : kRules[r].command)] = taps[r];
  }
  return report;
}

std::string describe(const BotReport& report) {
  std::int64_t total = 0;
  std::string detail;
  for (const auto& [command, count] : report.taps) {
    total += count;
    detail += fmt::format("{}{} {}", detail.empty() ? "" : ", ", command, count);
  }
  std::string text = fmt::format("bot: {:.6g} s, {} taps", static_cast<double>(report.frames) / 60.0, total);
  if (!detail.empty()) text += " (" + detail + ")";
  return text;
}

}  // namespace tt::sim

// The bot on the producer table: the tabs, the producers run by hand, the
// OI badges, the biome and come-back buttons, and the purchases.

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "app/sim/BotParts.h"
#include "numbers/ForConvertNumbers.h"
#include "production/ObjectBehaviour.h"

namespace tt::sim::bot {

namespace {

constexpr std::string_view kBuy = "ObjectBehaviour.BuyObject";
constexpr std::string_view kHarvest = "ObjectBehaviour.GetByHand";
constexpr std::string_view kSpeed = "GamesManager.SetUpSpeed";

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
    Rule{kSpeed, true, notMax},
    Rule{kHarvest, false, idle},
    Rule{"ObjectBehaviour.GetOI", false, always},
    Rule{"GamesManager.BuyNewBiom", false, always},
    Rule{"GamesManager.CloseComeBack", false, always},
};

void collect(const platform::Node& node, TableButtons& out, std::vector<bool>& taken) {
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
  if (const ObjectBehaviour* producer = node.getComponent<ObjectBehaviour>(); producer && producer->promoteButton) {
    out.promotes.push_back(producer->promoteButton->id());
  }
  for (const auto& child : node.children()) collect(*child, out, taken);
}

// The producer behind a shown buy button.
ObjectBehaviour* buyable(platform::Scene& scene, platform::NodeId id) {
  platform::Node* button = scene.node(id);
  if (!button || !button->shown() || !button->button()) return nullptr;
  for (const platform::Binding& binding : button->button()->bindings()) {
    if (binding.command == kBuy) return producerOf(scene, binding);
  }
  return nullptr;
}

}  // namespace

TableButtons scanTable(platform::Scene& scene) {
  TableButtons buttons;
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

// A biome it can buy first, else the next open biome in turn, since only the
// shown tab's buttons take taps.
int nextTab(const platform::Scene& scene, const TabNodes& tabs, int current) {
  for (int k = 2; k <= TabNodes::kBiomes; ++k) {
    if (shown(scene, tabs.affordable[k])) return k;
  }
  for (int step = 1; step <= TabNodes::kBiomes; ++step) {
    const int k = (current + step - 1) % TabNodes::kBiomes + 1;
    if (k == 1 || shown(scene, tabs.firstCard[k])) return k;
  }
  return 1;
}

void selectTab(platform::Scene& scene, const TabNodes& tabs, int k, Taps& taps) {
  press(scene, tabs.tab[k], taps, "GamesManager.SelectTab");
}

void ruleStep(platform::Scene& scene, const TableButtons& buttons, HarvestTurn& harvest, bool buyModes, Taps& taps) {
  std::vector<platform::NodeId> idleProducers;  // the pictures that would take a harvest tap, in table order
  for (const Target& target : buttons.rules) {
    const Rule& rule = kRules[target.rule];
    if (rule.command == kSpeed && !buyModes) continue;
    platform::Node* node = scene.node(target.button);
    if (!node || !node->shown() || !node->button()) continue;
    const auto& bindings = node->button()->bindings();
    if (target.binding >= bindings.size() || !rule.when(scene, bindings[target.binding])) continue;
    if (rule.command == kHarvest && harvest.perLook > 0) {
      idleProducers.push_back(target.button);
      continue;
    }
    press(scene, target.button, taps, rule.command);
  }
  if (idleProducers.empty()) return;
  // Start after the last one tapped (which is running now, or idle again),
  // so that every picture gets its turn.
  std::size_t at = 0;
  if (harvest.last != 0) {
    for (const Target& target : buttons.rules) {
      if (at < idleProducers.size() && target.button == idleProducers[at]) ++at;
      if (target.button == harvest.last) break;
    }
  }
  const std::size_t n = std::min(idleProducers.size(), static_cast<std::size_t>(harvest.perLook));
  for (std::size_t i = 0; i < n; ++i) {
    const platform::NodeId picture = idleProducers[(at + i) % idleProducers.size()];
    if (press(scene, picture, taps, kHarvest)) harvest.last = picture;
  }
}

// The highest open producer whenever it is affordable; a lower one only with
// the comrades left over after the highest one's price, since comrades come
// slowly and every producer wants them.
void buyStep(platform::Scene& scene, const TableButtons& buttons, Taps& taps) {
  struct Open {
    platform::NodeId button;
    ObjectBehaviour* producer;
  };
  std::vector<Open> open;
  for (platform::NodeId id : buttons.buys) {
    if (ObjectBehaviour* producer = buyable(scene, id)) open.push_back({id, producer});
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
    press(scene, it->button, taps, kBuy);
  }
}

}  // namespace tt::sim::bot

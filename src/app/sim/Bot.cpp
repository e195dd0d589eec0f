#include "app/sim/Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "app/sim/SimGame.h"
#include "platform/Scene.h"

namespace tt::sim {

namespace {

// How often the bot looks at the table, in frames (half a second).
constexpr std::int64_t kStepFrames = 30;
// How often it looks for new buttons, in steps (nodes come and go with effects).
constexpr int kRescanSteps = 20;

// What the bot presses, by the command a button runs. `firstOnly`: only the
// first such button in the tree (the first producer is tapped by hand; the
// others run in auto mode or not at all).
struct Rule {
  std::string_view command;
  bool firstOnly;
};
constexpr std::array kRules = {
    Rule{"ObjectBehaviour.GetByHand", true},
    Rule{"ObjectBehaviour.GetOI", false},
    Rule{"ObjectBehaviour.BuyObject", false},
    Rule{"GamesManager.BuyNewBiom", false},
};

struct Target {
  platform::NodeId button;
  std::size_t rule;
};

void collect(const platform::Node& node, std::vector<Target>& out, std::vector<bool>& taken) {
  if (const platform::Button* button = node.button()) {
    for (const platform::Binding& binding : button->bindings()) {
      for (std::size_t r = 0; r < kRules.size(); ++r) {
        if (binding.command != kRules[r].command) continue;
        if (kRules[r].firstOnly && taken[r]) continue;
        taken[r] = true;
        out.push_back({node.id(), r});
      }
    }
  }
  for (const auto& child : node.children()) collect(*child, out, taken);
}

std::vector<Target> scan(platform::Scene& scene) {
  std::vector<Target> targets;
  std::vector<bool> taken(kRules.size(), false);
  collect(scene.root(), targets, taken);
  return targets;
}

}  // namespace

BotReport runBot(SimGame& game, std::int64_t frames) {
  BotReport report;
  platform::Scene* scanned = nullptr;
  std::vector<Target> targets;
  int sinceScan = 0;
  std::vector<std::int64_t> taps(kRules.size(), 0);

  for (std::int64_t done = 0; done < frames;) {
    const std::int64_t chunk = std::min(kStepFrames, frames - done);
    game.runFrames(chunk);
    done += chunk;

    platform::Scene* scene = game.scene();
    if (!scene) continue;
    if (scene != scanned || ++sinceScan >= kRescanSteps) {
      targets = scan(*scene);
      scanned = scene;
      sinceScan = 0;
    }
    for (const Target& target : targets) {
      platform::Node* node = scene->node(target.button);
      if (!node || !node->shown()) continue;
      // Ignored taps (hidden, not interactable, closed window) cost nothing.
      if (scene->tap(*node)) ++taps[target.rule];
    }
  }
  report.frames = frames;
  for (std::size_t r = 0; r < kRules.size(); ++r) {
    if (taps[r]) report.taps[std::string(kRules[r].command)] = taps[r];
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

#include "app/sim/Bot.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/sim/BotParts.h"
#include "app/sim/SimGame.h"

namespace tt::sim {

namespace {

// How often the bot looks at the game, in frames (half a second).
constexpr std::int64_t kStepFrames = 30;
// How often it rescans the table's buttons, in steps (nodes come and go with effects).
constexpr int kRescanSteps = 20;

}  // namespace

struct Bot::State {
  platform::Scene* scanned = nullptr;
  bot::TableButtons table;
  bot::TabNodes tabs;
  bot::WindowNodes windows;
  bot::WindowPace pace;
  bot::AdNodes ads;
  bot::ShopNodes shop;
  bot::ShopVisit visit;
  int sinceScan = 0;
  int tab = 1;
  bool oiShort = false;
  std::int64_t steps = 0;
};

Bot::Bot(SimGame& game, bool offers) : game_(game), state_(std::make_unique<State>()), offers_(offers) {
  // A player whose videos always load and who watches them to the end.
  game.services().ads.setAutomatic(true);
  if (!game.services().ads.isLoaded()) game.services().ads.completeLoad();
}
Bot::~Bot() = default;

std::int64_t Bot::step(std::int64_t framesLeft) {
  const std::int64_t chunk = std::min(kStepFrames, framesLeft);
  game_.runFrames(chunk);
  report_.frames += chunk;

  platform::Scene* scene = game_.scene();
  if (!scene) return chunk;
  State& s = *state_;
  if (scene != s.scanned) {
    s.tabs = bot::findTabNodes(*scene);
    s.windows = bot::findWindowNodes(*scene);
    s.ads = bot::findAdNodes(*scene);
    s.shop = bot::findShopNodes(*scene);
  }
  if (scene != s.scanned || ++s.sinceScan >= kRescanSteps) {
    s.table = bot::scanTable(*scene);
    s.scanned = scene;
    s.sinceScan = 0;
  }
  ++s.steps;
  // A window on top takes the look; the table waits until it is closed.
  if (bot::windowStep(*scene, s.windows, s.table, s.pace, s.steps, s.oiShort, report_.taps) ||
      bot::superItemStep(*scene, s.shop, offers_, report_.taps) ||
      (offers_ && (bot::adStep(*scene, s.ads, report_.taps) ||
                   bot::shopStep(*scene, s.shop, s.visit, s.steps, report_.taps)))) {
    return chunk;
  }
  if (const int k = bot::nextTab(*scene, s.tabs, s.tab); k != s.tab) {
    bot::selectTab(*scene, s.tabs, k, report_.taps);
    s.tab = k;
  }
  bot::ruleStep(*scene, s.table, report_.taps);
  bot::buyStep(*scene, s.table, report_.taps);
  return chunk;
}

BotReport runBot(SimGame& game, std::int64_t frames) {
  Bot bot(game);
  bot.play(frames);
  return bot.report();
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

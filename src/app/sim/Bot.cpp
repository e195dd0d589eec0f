/*
 * Alternates a burst of game frames with one look at the scene, in which the bot taps. Node ids
 * are looked up when the scene changes and kept in State, while the table's buttons are gathered
 * again every kRescanSteps looks. Within a look the windows come first, then the super item, then
 * with offers the calls, videos and shop. The first of these to act ends the look; otherwise the
 * tab, the rule buttons and the purchases follow.
 */
#include "app/sim/Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/sim/BotParts.h"
#include "app/sim/SimGame.h"

namespace tt::sim {

namespace {

// How often it rescans the table's buttons, in steps (nodes come and go with effects).
constexpr int kRescanSteps = 20;
constexpr double kFramesPerSecond = 60;
// How often it looks into the slower windows: the comrades and the collection.
constexpr double kComradesEverySeconds = 10;
constexpr double kCollectionEverySeconds = 120;

// Steps of `lookFrames` in `seconds`, at least one.
int stepsIn(double seconds, std::int64_t lookFrames) {
  // 10 s at 30 frames a look is 600 / 30 = 20 steps.
  return std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond / static_cast<double>(lookFrames))));
}

}  // namespace

struct Bot::State {
  platform::Scene* scanned = nullptr;
  bot::TableButtons table;
  bot::TabNodes tabs;
  bot::WindowNodes windows;
  bot::WindowPace pace;
  bot::GuideReading guide;
  bot::HarvestTurn harvest;
  int shopEvery = 0;
  bot::AdNodes ads;
  bot::ShopNodes shop;
  bot::ShopVisit visit;
  int sinceScan = 0;
  int tab = 1;
  bool oiShort = false;
  std::int64_t steps = 0;
};

BotHabits BotHabits::Newcomer() {
  BotHabits habits;
  habits.offers = false;
  habits.lookFrames = 20;
  habits.harvestTapsPerLook = 1;
  habits.noteReadSeconds = 3;
  habits.buyModesFromStart = false;
  return habits;
}

Bot::Bot(SimGame& game, const BotHabits& habits)
    : game_(game), state_(std::make_unique<State>()), habits_(habits) {
  // Must come before the stepsIn calls, which divide by it; at 0, step would also return 0 and
  // play would never end.
  habits_.lookFrames = std::max<std::int64_t>(1, habits_.lookFrames);
  State& s = *state_;
  s.pace.comradesEvery = stepsIn(kComradesEverySeconds, habits_.lookFrames);
  s.pace.collectionEvery = stepsIn(kCollectionEverySeconds, habits_.lookFrames);
  // 120 s at 30 frames is 240 steps; openedAt starts at 0, so the first visit waits that long too.
  s.shopEvery = stepsIn(bot::kShopEverySeconds, habits_.lookFrames);
  s.guide.readFrames = std::llround(habits_.noteReadSeconds * kFramesPerSecond);
  // A negative count becomes 0, which means every idle producer.
  s.harvest.perLook = std::max(0, habits_.harvestTapsPerLook);
  // A player whose videos always load and who watches them to the end.
  game.services().ads.setAutomatic(true);
  if (!game.services().ads.isLoaded()) game.services().ads.completeLoad();
}
Bot::~Bot() = default;

std::int64_t Bot::step(std::int64_t framesLeft) {
  // With looks of 30, 100 frames run as 30, 30, 30 and 10; the short one still ends in a look.
  const std::int64_t chunk = std::min(habits_.lookFrames, framesLeft);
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
  // s.scanned is updated only here, so both checks see a new scene.
  if (scene != s.scanned || ++s.sinceScan >= kRescanSteps) {
    s.table = bot::scanTable(*scene);
    s.scanned = scene;
    s.sinceScan = 0;
  }
  ++s.steps;
  // A window on top takes the look; the table waits until it is closed.
  if (bot::windowStep(*scene, s.windows, s.table, s.pace, s.steps, report_.frames, s.guide, s.oiShort, report_.taps) ||
      bot::superItemStep(*scene, s.shop, habits_.offers, report_.taps) ||
      (habits_.offers && (bot::adStep(*scene, s.ads, report_.taps) ||
                          bot::shopStep(*scene, s.shop, s.visit, s.steps, s.shopEvery, report_.taps)))) {
    return chunk;
  }
  // Changing tab does not end the look: rules and purchases still run.
  if (const int k = bot::nextTab(*scene, s.tabs, s.tab); k != s.tab) {
    bot::selectTab(*scene, s.tabs, k, report_.taps);
    s.tab = k;
  }
  bot::ruleStep(*scene, s.table, s.harvest, habits_.buyModesFromStart || s.guide.buyModesShown, report_.taps);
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
    // The map lists commands in name order.
    detail += fmt::format("{}{} {}", detail.empty() ? "" : ", ", command, count);
  }
  std::string text = fmt::format("bot: {:.6g} s, {} taps", static_cast<double>(report.frames) / 60.0, total);
  if (!detail.empty()) text += " (" + detail + ")";
  return text;
}

}  // namespace tt::sim

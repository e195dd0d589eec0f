/*
 * Measures the game's pacing by letting a bot play simulated sessions until a given level, then
 * prints the figures against targets. Two clocks run through it: play time, derived from the bot's
 * frame count, and total time, which adds the hours skipped between sessions. While the bot plays,
 * a callback watches the mission slots and the player's level, and closes a record whenever either
 * changes. The run must finish before its result is printed, since the printer only reads the
 * collected records and gives the verdict.
 */
#include "app/sim/Balance.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <tuple>

#include "app/sim/Bot.h"
#include "app/sim/SimGame.h"
#include "missions/MissionBehaviour.h"
#include "platform/Scene.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::sim {

namespace {

// Converts between frames and seconds of play: a session of 600 s is 36000 frames.
constexpr double kFramesPerSecond = 60;
constexpr std::size_t kLongestKept = 2;
// What a mission slot holds, as the watcher last saw it.
struct SlotWatch {
  MissionBehaviour* slot = nullptr;
  std::string key;
  MissionWait wait;
  // Readings of both clocks when the current key appeared; a wait is the later reading minus
  // these.
  double seenActive = 0, seenTotal = 0;
};

// Identifies a mission by level and number, such as "3_2". An empty key means the slot holds no
// mission to time, either because it has none or because it holds the level chest.
std::string slotKey(const MissionBehaviour& slot) {
  if (slot.subMission <= 0 || slot.HoldsLevelChest()) return {};
  return fmt::format("{}_{}", slot.levelPlayer, slot.subMission);
}

// Parsing stops at the underscore, so "12_3" gives 12; an empty key gives 0.
int levelOfKey(const std::string& key) { return std::atoi(key.c_str()); }

}  // namespace

std::string formatDuration(double seconds) {
  // Rounding comes before the unit is chosen, so 59.6 becomes 60 and prints as "1m00s", not "60s".
  // Negative input counts as zero. The smaller unit is cut, not rounded: 7199 s prints as "1h59m".
  const auto s = static_cast<std::int64_t>(std::llround(std::max(0.0, seconds)));
  if (s < 60) return fmt::format("{}s", s);
  if (s < 3600) return fmt::format("{}m{:02}s", s / 60, s % 60);
  if (s < 86400) return fmt::format("{}h{:02}m", s / 3600, s % 3600 / 60);
  return fmt::format("{}d{:02}h", s / 86400, s % 86400 / 3600);
}

std::string PlayerModel::describe() const {
  std::string hours;
  // Hours are fractions of a day's clock: 13.5 prints as 13:30.
  for (double h : sessionHours) hours += fmt::format("{}{:02}:{:02}", hours.empty() ? "" : " ", int(h), int(std::fmod(h, 1) * 60));
  std::string text;
  if (firstSessionSeconds > 0) text = fmt::format("a first session of {} of play, then ", formatDuration(firstSessionSeconds));
  text += fmt::format("{} sessions a day of {} of play, starting at {}; away in between (pause, clock, resume)",
                      sessionHours.size(), formatDuration(sessionSeconds), hours);
  // Default habits serve as the baseline, so the tapping rate is mentioned only when it differs.
  // Looking every 30 frames is 2 looks a second; with 3 taps per look that makes 6 taps a second.
  const BotHabits practised;
  if (habits.lookFrames != practised.lookFrames || habits.harvestTapsPerLook != practised.harvestTapsPerLook) {
    const double looks = kFramesPerSecond / static_cast<double>(habits.lookFrames);
    text += habits.harvestTapsPerLook > 0
                ? fmt::format("; taps {:.3g} producer pictures a second", looks * habits.harvestTapsPerLook)
                : fmt::format("; {:.3g} looks a second", looks);
  }
  if (habits.noteReadSeconds > 0) text += fmt::format("; reads each guide note for {}", formatDuration(habits.noteReadSeconds));
  if (!habits.buyModesFromStart) text += "; buys x1 until the guide shows the buying modes";
  if (!habits.offers) text += "; no shop, calls or videos";
  return text;
}

PlayerModel PlayerModel::Newcomer() {
  PlayerModel model;
  model.firstSessionSeconds = 20 * 60;
  model.habits = BotHabits::Newcomer();
  return model;
}

BalanceTargets BalanceTargets::Newcomer() {
  BalanceTargets targets;
  targets.firstMissionActive = 2 * 60;
  targets.firstChestActive = 3 * 60;
  targets.firstRankUpActive = 15 * 60;
  // Zero turns off the check for levels passed too quickly, as no total is below it.
  targets.levelTotalMin = 0;
  return targets;
}

// Alternates play and absence until the level is reached or one level takes too long. The model
// needs at least one session hour, because the session number is reduced modulo their count.
BalanceResult runBalance(SimGame& game, int untilLevel, const PlayerModel& model, const BalanceTargets& targets) {
  const auto wallStart = std::chrono::steady_clock::now();
  BalanceResult result;
  Bot bot(game, model.habits);
  double offline = 0;
  auto active = [&] { return static_cast<double>(bot.report().frames) / kFramesPerSecond; };
  auto total = [&] { return active() + offline; };

  const state::Store& store = game.store();
  int level = store.getInt(state::keys::kLevelPlayer, 1);
  LevelRecord current;
  current.level = level;
  std::int64_t claimsAtStart = 0;
  std::vector<SlotWatch> slots;
  platform::Scene* watched = nullptr;
  std::vector<std::vector<MissionWait>> waits;  // by level

  // The tap table has no entry before the first claim, which counts as zero.
  auto claims = [&] {
    const auto it = bot.report().taps.find("MissionBehaviour.OpenReward");
    return it == bot.report().taps.end() ? std::int64_t{0} : it->second;
  };
  auto record = [&](const MissionWait& wait) {
    const int l = levelOfKey(wait.key);
    if (l <= 0) return;
    // Grows the list so that the index is the level itself; entry 0 stays unused.
    if (waits.size() <= static_cast<std::size_t>(l)) waits.resize(static_cast<std::size_t>(l) + 1);
    waits[static_cast<std::size_t>(l)].push_back(wait);
  };
  auto watchSlots = [&] {
    platform::Scene* scene = game.scene();
    if (!scene) return;
    // Slot pointers belong to one scene, so a different scene means finding them again. Waits
    // under way in the old scene are dropped unrecorded, and timing restarts from now. Slots are
    // numbered from 1 and the first missing number ends the search.
    if (scene != watched) {
      slots.clear();
      for (int i = 1;; ++i) {
        platform::Node* node = scene->find("Mission_" + std::to_string(i));
        if (!node) break;
        SlotWatch watch;
        watch.slot = node->getComponent<MissionBehaviour>();
        slots.push_back(std::move(watch));
      }
      watched = scene;
    }
    for (SlotWatch& w : slots) {
      if (!w.slot) continue;
      std::string key = slotKey(*w.slot);
      if (key == w.key) continue;
      // A changed key means the previous mission has left the slot. Seen at 100 s of play and gone
      // at 160 s, it waited 60 s. It is filed under the level in its own key, even if the player
      // has since moved on.
      if (!w.key.empty()) {
        w.wait.waitedActive = active() - w.seenActive;
        w.wait.waitedTotal = total() - w.seenTotal;
        record(w.wait);
      }
      w.key = std::move(key);
      // Reads the stored key, since the local one has just been moved from.
      w.wait = {w.key, w.slot->saveNameMission, w.slot->priceMission};
      w.seenActive = active();
      w.seenTotal = total();
    }
  };
  auto firstTime = [&](double& when, const char* command) {
    // Negative means not yet happened; once set, the time is kept. It is the moment of this check,
    // not of the tap itself.
    if (when >= 0) return;
    const auto it = bot.report().taps.find(command);
    if (it != bot.report().taps.end() && it->second > 0) when = active();
  };
  auto watchLevel = [&] {
    watchSlots();
    firstTime(result.firstMissionActive, "MissionBehaviour.OpenReward");
    firstTime(result.firstChestActive, "GamesManager.CloseChestAnimation");
    const int now = store.getInt(state::keys::kLevelPlayer, 1);
    if (now == level) return;
    // The record's start times were taken when the level began, so a level begun at 300 s and left
    // at 900 s counts 600 s.
    current.active = active() - current.activeAt;
    current.total = total() - current.totalAt;
    current.claims = static_cast<int>(claims() - claimsAtStart);
    result.levels.push_back(current);
    claimsAtStart = claims();
    level = now;
    current = LevelRecord{};
    current.level = level;
    current.activeAt = active();
    current.totalAt = total();
  };

  const std::int64_t sessionFrames = std::llround(model.sessionSeconds * kFramesPerSecond);
  const std::int64_t firstSessionFrames =
      model.firstSessionSeconds > 0 ? std::llround(model.firstSessionSeconds * kFramesPerSecond) : sessionFrames;
  for (std::size_t session = 0; level < untilLevel; ++session) {
    const std::int64_t frames = session == 0 ? firstSessionFrames : sessionFrames;
    bot.play(frames, watchLevel);
    // Leaves before the absence below, so the hours after the final session are not added to the
    // total.
    if (level >= untilLevel) break;
    // Tested only between sessions, so a level can run past the limit until its session ends.
    if (total() - current.totalAt > targets.stuckTotal) {
      result.stuck = true;
      result.stuckLevel = level;
      for (const SlotWatch& w : slots) {
        if (!w.slot || w.key.empty()) continue;
        result.stuckMissions.push_back(fmt::format("{} {} {}", w.key, w.wait.counter,
                                                   w.slot->process_txt ? w.slot->process_txt->text() : w.wait.price));
      }
      break;
    }
    // After the day's last session the next start is tomorrow's first. With hours 8 and 20, the
    // session at 20 is followed by 8 + 24 = 32, a gap of 12 hours.
    const std::size_t at = session % model.sessionHours.size();
    const double next = at + 1 < model.sessionHours.size() ? model.sessionHours[at + 1] : model.sessionHours[0] + 24;
    // The gap runs from start to start, so the play just done is taken off: 12 hours less 600 s
    // leaves 42600 s. A session therefore has to be shorter than its gap.
    const double away = (next - model.sessionHours[at]) * 3600 - static_cast<double>(frames) / kFramesPerSecond;
    // The clock moves while the game is paused, so the game meets the absence on resuming, as it
    // would on a device.
    game.pause();
    game.advanceClock(away);
    offline += away;
    game.resume();
  }

  for (LevelRecord& record : result.levels) {
    if (static_cast<std::size_t>(record.level) >= waits.size()) continue;
    std::vector<MissionWait>& list = waits[static_cast<std::size_t>(record.level)];
    std::sort(list.begin(), list.end(), [](const MissionWait& a, const MissionWait& b) { return a.waitedActive > b.waitedActive; });
    // Limited by the list's own size, because resizing a shorter list upwards would add blank
    // waits.
    list.resize(std::min(list.size(), kLongestKept));
    record.longest = list;
  }
  result.active = active();
  result.total = total();
  result.taps = bot.report().taps;
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return result;
}

// Returns true only if every target is met; a single level outside its time limits is enough to
// fail.
bool printBalance(std::ostream& out, const BalanceResult& result, const PlayerModel& model,
                  const BalanceTargets& targets, int untilLevel) {
  out << "player model: " << model.describe() << '\n';
  out << fmt::format("{:>5} {:>9} {:>9} {:>10} {:>10} {:>6}  {}\n", "level", "play", "time", "play at", "time at",
                     "claims", "waited longest (play, time: key counter price)");
  int tooShort = 0, tooLong = 0;
  for (const LevelRecord& r : result.levels) {
    std::string longest;
    for (const MissionWait& w : r.longest) {
      longest += fmt::format("{}{} {}: {} {} {}", longest.empty() ? "" : "; ", formatDuration(w.waitedActive),
                             formatDuration(w.waitedTotal), w.key, w.counter, w.price);
    }
    std::string flag;
    // The comma makes both the mark and the count depend on the condition. A level exactly at a
    // limit passes.
    if (r.total < targets.levelTotalMin) flag = " <min", ++tooShort;
    if (r.total > targets.levelTotalMax) flag = " >max", ++tooLong;
    out << fmt::format("{:>5} {:>9} {:>9} {:>10} {:>10} {:>6}  {}{}\n", r.level, formatDuration(r.active),
                       formatDuration(r.total), formatDuration(r.activeAt + r.active),
                       formatDuration(r.totalAt + r.total), r.claims, longest, flag);
  }
  // Records exist only for completed levels, so a last record of 9 means level 10 was reached.
  const bool reached = !result.levels.empty() && result.levels.back().level + 1 >= untilLevel && !result.stuck;
  const double firstRank = result.levels.empty() ? 0 : result.levels.front().active;
  // Tested for emptiness as well, or the 0 used when no level was completed would pass as a very
  // fast rank-up.
  const bool firstOk = !result.levels.empty() && firstRank <= targets.firstRankUpActive;
  if (result.stuck) {
    out << fmt::format("stuck in level {} after {} of its time; its missions:\n", result.stuckLevel,
                       formatDuration(targets.stuckTotal));
    for (const std::string& m : result.stuckMissions) out << "  " << m << '\n';
  }
  // Adds up taps on the commands, not rewards received; a command never tapped adds nothing.
  auto taken = [&](std::initializer_list<const char*> commands) {
    std::int64_t n = 0;
    for (const char* command : commands)
      if (const auto it = result.taps.find(command); it != result.taps.end()) n += it->second;
    return n;
  };
  out << fmt::format(
      "offers taken: free chests {}, free cards {}, card offers {}, weekly specials {}, super items {}, thieves {}, "
      "call videos {}, boost videos {}\n",
      taken({"GamesManager.ShopGetFreeChest"}), taken({"GamesManager.CardBuyAd"}),
      taken({"GamesManager.CardBuyOI", "GamesManager.CardBuyGold"}),
      taken({"GamesManager.BuySuperForOIWeekly", "GamesManager.BuySuperForGoldWeekly"}),
      taken({"GamesManager.BuySuperForOI", "GamesManager.BuySuperForGold"}), taken({"GamesManager.ShopBuyThiefs"}),
      taken({"GamesManager.WatchAd"}), taken({"GamesManager.WatchPowerAds"}));
  out << fmt::format("reached level {} after {} of play, {} in all; wall time {:.1f} s\n",
                     result.levels.empty() ? 1 : result.levels.back().level + 1, formatDuration(result.active),
                     formatDuration(result.total), result.wallSeconds);
  auto when = [](double seconds) { return seconds < 0 ? std::string("never") : formatDuration(seconds); };
  out << fmt::format("first mission claimed after {} of play, first chest collected after {}, first rank-up after {}\n",
                     when(result.firstMissionActive), when(result.firstChestActive),
                     result.levels.empty() ? std::string("never") : formatDuration(firstRank));
  bool milestonesOk = true;
  std::string milestones;
  for (auto [name, target, seconds] : {std::tuple{"first mission", targets.firstMissionActive, result.firstMissionActive},
                                       std::tuple{"first chest", targets.firstChestActive, result.firstChestActive}}) {
    // A milestone without a target is left out of the verdict. One that has a target but never
    // happened is negative and counts as missed.
    if (!target) continue;
    const bool ok = seconds >= 0 && seconds <= *target;
    milestonesOk = milestonesOk && ok;
    milestones += fmt::format("{} {} (<= {}): {}; ", name, when(seconds), formatDuration(*target), ok ? "met" : "MISSED");
  }
  const std::string under =
      targets.levelTotalMin > 0 ? fmt::format("levels under {}: {}, ", formatDuration(targets.levelTotalMin), tooShort)
                                : std::string("levels ");
  out << fmt::format("targets: {}first rank-up {} of play (<= {}): {}; every level to {}: {}; {}over {}: {}\n",
                     milestones, formatDuration(firstRank), formatDuration(targets.firstRankUpActive),
                     firstOk ? "met" : "MISSED", untilLevel, reached ? "met" : "MISSED", under,
                     formatDuration(targets.levelTotalMax), tooLong);
  return milestonesOk && firstOk && reached && tooShort == 0 && tooLong == 0;
}

}  // namespace tt::sim

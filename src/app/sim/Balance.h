#pragma once
// The balance run: the bot plays a new game in the sessions of a player
// model (a few minutes of play several times a day, away in between, which
// the game credits through its own pause and resume), and every level's
// times are recorded with the missions that waited longest and anything
// that got stuck.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/Bot.h"

namespace tt::sim {

class SimGame;

struct PlayerModel {
  double sessionSeconds = 300;  // each session's play
  // The first session's play when above 0: a new player's first visit may
  // be longer than the later ones.
  double firstSessionSeconds = 0;
  // Session starts within a day, in hours from midnight; the game starts at
  // the first. The rest of the day is away.
  std::vector<double> sessionHours = {8, 11, 14, 17, 20, 23};
  BotHabits habits;  // how the bot plays in a session
  std::string describe() const;

  // Someone new to the game: the newcomer's habits (BotHabits::Newcomer) in
  // a first visit of 20 minutes, then the same sessions as the default.
  static PlayerModel Newcomer();
};

struct BalanceTargets {
  // The first mission claimed and the first chest's rewards collected, in s of
  // play; not checked when empty.
  std::optional<double> firstMissionActive, firstChestActive;
  double firstRankUpActive = 15 * 60;    // s of play
  double levelTotalMin = 20 * 60;        // s of the model's time
  double levelTotalMax = 2 * 24 * 3600;  // s of the model's time
  // A level that takes longer than this (model time) is stuck: the run stops.
  double stuckTotal = 6 * 24 * 3600;

  // A newcomer's first mission within 2 minutes of play, the first chest
  // within 3, the first rank-up within 15. A level may end inside the first
  // visit, so there is no lower bound on a level's time.
  static BalanceTargets Newcomer();
};

struct MissionWait {
  std::string key;      // "12_5"
  std::string counter;  // what it counts
  std::string price;
  double waitedTotal = 0;   // s from appearing in a slot to its claim, model time
  double waitedActive = 0;  // s of play in that time
};

struct LevelRecord {
  int level = 0;
  double active = 0, total = 0;          // s spent in the level
  double activeAt = 0, totalAt = 0;      // s since the start when it was reached
  int claims = 0;                        // missions claimed in it
  std::vector<MissionWait> longest;      // the missions that waited longest, longest first
};

struct BalanceResult {
  std::vector<LevelRecord> levels;  // levels completed, in order (1 = the first rank-up)
  bool stuck = false;
  int stuckLevel = 0;
  std::vector<std::string> stuckMissions;  // "key counter progress/price"
  double active = 0, total = 0;
  // s of play when the first mission was claimed and the first chest's
  // rewards collected; below 0 when they never were.
  double firstMissionActive = -1, firstChestActive = -1;
  double wallSeconds = 0;
  std::map<std::string, std::int64_t> taps;  // the bot's, by command
};

// Plays until the rank-up into `untilLevel` (or stuck).
BalanceResult runBalance(SimGame& game, int untilLevel, const PlayerModel& model = {},
                         const BalanceTargets& targets = {});

// The table and the targets; returns true when every target is met.
bool printBalance(std::ostream& out, const BalanceResult& result, const PlayerModel& model,
                  const BalanceTargets& targets, int untilLevel);

// "1h02m", "3d04h", "45s"
std::string formatDuration(double seconds);

}  // namespace tt::sim

#pragma once
// What a chest holds when it is shown: its OI and gold drawn from the
// record's ranges scaled by the level factors, its card count, the ranges a
// window lists and the guarantees it promises. A pure function of the
// chest's content record, the player level and the random source.

#include "chests/ChestOdds.h"
#include "content/ChestsConfig.h"
#include "content/MissionsConfig.h"

namespace tt::platform {
class Random;
}

namespace tt::chests {

// The order the amounts are drawn in. Each window has always drawn them in
// its own order, and a seeded game replays the same only if that stays.
enum class DrawOrder {
  GoldThenOI,  // a chest's loot-box window
  OIThenGold,  // the level chest of a rank-up
  OIOnly,      // the super-item panels, which credit nothing
};

struct ChestContents {
  int oi = 0;     // drawn; 0 for a chest without OI
  int gold = 0;   // drawn; 0 when the order draws none
  int cards = 0;  // the level's card count
  bool hasOI = false;
  AmountRange oiRange{}, goldRange{};  // what a draw can credit
  int atLeastRare = 0, atLeastEpic = 0, atLeastSupreme = 0;
};

// Guarantees are shown from this level on.
inline constexpr int kGuaranteesFromLevel = 4;

// `chest` at player `level`, its amounts drawn from `random` in `order`.
ChestContents ContentsOf(const content::ChestsConfig& chests, const content::ChestConfig& chest, int level,
                         platform::Random& random, DrawOrder order = DrawOrder::GoldThenOI);

// The record a rank-up's level chest at `level` is made from: the level
// chest after the best chest of the level's missions, or chest_3 for content
// that lists no level chests; nullptr when it has neither.
const content::ChestConfig* LevelChestRecord(const content::ChestsConfig& chests, const content::MissionsConfig& sheet,
                                             int level);

// The level chest of a rank-up at `level`: its record's contents and
// guarantees, drawn OI first.
ChestContents LevelChestContents(const content::ChestsConfig& chests, const content::MissionsConfig& sheet, int level,
                                 platform::Random& random);

}  // namespace tt::chests

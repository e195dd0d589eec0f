// The bot plays a new game in the player model's sessions through the first
// three rank-ups, well within the time the balance promises.

#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/Balance.h"
#include "app/sim/SimGame.h"

namespace tt::sim {
namespace {

TEST(SimBalance, TheFirstThreeRankUpsComeWithinTheirBounds) {
  SimOptions options;
  options.fast = true;
  SimGame game(options);
  const PlayerModel model;
  BalanceTargets targets;
  targets.stuckTotal = 2 * 24 * 3600;
  const BalanceResult result = runBalance(game, 4, model, targets);
  ASSERT_FALSE(result.stuck) << "stuck in level " << result.stuckLevel;
  ASSERT_EQ(result.levels.size(), 3u);
  EXPECT_EQ(game.store().getInt("LevelPlayer", 1), 4);
  EXPECT_LE(result.levels[0].active, targets.firstRankUpActive);
  double play = 0;
  for (const LevelRecord& level : result.levels) {
    EXPECT_GT(level.claims, 0) << "level " << level.level;
    EXPECT_LE(level.total, targets.levelTotalMax) << "level " << level.level;
    play += level.active;
  }
  EXPECT_LE(play, 45 * 60) << "three levels of play";
  // The run's time is played and away time together, and the table shows each level.
  EXPECT_GT(result.total, result.active);
  std::ostringstream out;
  (void)printBalance(out, result, model, targets, 4);
  EXPECT_NE(out.str().find("reached level 4"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace tt::sim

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

// The newcomer's run times its first mission, first chest and first rank-up
// in play, in that order, and a milestone later than its target is missed.
TEST(SimBalance, TheFirstMissionChestAndRankUpAreTimedAndCheckedAgainstTheirTargets) {
  SimOptions options;
  options.fast = true;
  SimGame game(options);
  const PlayerModel model = PlayerModel::Newcomer();
  const BalanceResult result = runBalance(game, 2, model, BalanceTargets::Newcomer());
  ASSERT_EQ(result.levels.size(), 1u);
  EXPECT_GT(result.firstMissionActive, 0);
  EXPECT_GE(result.firstChestActive, result.firstMissionActive);
  EXPECT_GE(result.levels[0].active, result.firstChestActive);

  for (bool late : {false, true}) {
    SCOPED_TRACE(late ? "chest target a second early" : "targets at the times reached");
    BalanceTargets targets = BalanceTargets::Newcomer();
    targets.firstMissionActive = result.firstMissionActive;
    targets.firstChestActive = result.firstChestActive - (late ? 1 : 0);
    targets.firstRankUpActive = result.levels[0].active;
    std::ostringstream out;
    EXPECT_EQ(printBalance(out, result, model, targets, 2), !late) << out.str();
    const std::string missed = "first chest " + formatDuration(result.firstChestActive) + " (<= " +
                               formatDuration(*targets.firstChestActive) + "): MISSED";
    EXPECT_EQ(out.str().find(missed) != std::string::npos, late) << out.str();
    EXPECT_EQ(out.str().find("MISSED") != std::string::npos, late) << out.str();
  }
}

std::int64_t tapsOf(const BalanceResult& result, const std::string& command) {
  const auto it = result.taps.find(command);
  return it == result.taps.end() ? 0 : it->second;
}

// With the shop, the calls and the videos the climb goes on: seeds 2 and 3
// once stopped at level 6 with every mission done, the bot held in a window
// it never closed. Without offers the bot leaves them all alone.
TEST(SimBalance, TheOffersAreTakenAndNoSeedStallsBeforeLevelEight) {
  BalanceTargets targets;
  targets.stuckTotal = 2 * 24 * 3600;
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SimOptions options;
    options.fast = true;
    options.seed = seed;
    SimGame game(options);
    const BalanceResult result = runBalance(game, 8, PlayerModel{}, targets);
    ASSERT_FALSE(result.stuck) << "stuck in level " << result.stuckLevel;
    EXPECT_GE(game.store().getInt("LevelPlayer", 1), 8);  // a session may end a level later
    for (const char* command : {"GamesManager.ShopGetFreeChest", "GamesManager.CardBuyAd", "GamesManager.CardBuyOI",
                                "GamesManager.ShopBuyThiefs", "GamesManager.WatchAd", "GamesManager.WatchPowerAds"})
      EXPECT_GT(tapsOf(result, command), 0) << command;
  }

  SimOptions options;
  options.fast = true;
  SimGame game(options);
  PlayerModel model;
  model.habits.offers = false;
  const BalanceResult result = runBalance(game, 3, model, targets);
  ASSERT_FALSE(result.stuck);
  EXPECT_GT(tapsOf(result, "MissionBehaviour.OpenReward"), 0);
  for (const char* command :
       {"GamesManager.OpenShop", "GamesManager.ShopGetFreeChest", "GamesManager.CardBuyAd", "GamesManager.CardBuyOI",
        "GamesManager.ShopBuyThiefs", "GamesManager.BuySuperForOIWeekly", "GamesManager.BuySuperForGoldWeekly",
        "GamesManager.OpenWatchAd", "GamesManager.WatchAd", "GamesManager.OpenCommercial", "GamesManager.WatchPowerAds"})
    EXPECT_EQ(tapsOf(result, command), 0) << command;
}

}  // namespace
}  // namespace tt::sim

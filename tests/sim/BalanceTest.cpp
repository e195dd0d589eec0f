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
  model.offers = false;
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

// The greedy bot plays the real game: it runs the first producer by hand and
// buys what it can afford, so the table grows.

#include <gtest/gtest.h>

#include "app/sim/Bot.h"
#include "numbers/ForConvertNumbers.h"
#include "sim/SimFixture.h"

namespace tt::sim {
namespace {

TEST(SimBot, PlaysTheTableForward) {
  testing::SimSession session;
  (void)session.lines("set string LearnEnd yes\nframes 3\n");  // past the introduction
  BotReport report = runBot(session.game, 120 * 60);
  EXPECT_EQ(report.frames, 120 * 60);
  EXPECT_GT(report.taps["ObjectBehaviour.GetByHand"], 0);
  EXPECT_GT(report.taps["ObjectBehaviour.BuyObject"], 0);

  // Enough of the first producer to open the second, and some of that bought
  // (each unit of the second costs units of the first).
  auto lines = session.lines("shown Card_2/Open\ntext Card_2 countObj\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_TRUE(ForConvertNumbers::IsMoney(lines[1], "2")) << lines[1];
}

TEST(SimBot, ClaimsFinishedMissionsAndTapsThroughTheirChests) {
  testing::SimSession session;
  (void)session.lines("set string LearnEnd yes\nframes 3\n");
  BotReport report = runBot(session.game, 20 * 60 * 60);
  EXPECT_GT(report.taps["MissionBehaviour.OpenReward"], 0);
  EXPECT_EQ(report.taps["GamesManager.GetReward"], report.taps["MissionBehaviour.OpenReward"]);
  EXPECT_EQ(report.taps["GamesManager.OpenChestAnimation"], report.taps["GamesManager.GetReward"]);
  EXPECT_EQ(report.taps["GamesManager.CloseChestAnimation"], report.taps["GamesManager.GetReward"]);
  EXPECT_GT(report.taps["GamesManager.NextCard"], 0);

  // Every claim counted one step and brought cards; the windows are closed.
  auto lines = session.lines("key int CurStep\nkey string Cards_allCount\nvisible Reward_window\nvisible LootBox\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::to_string(report.taps["GamesManager.GetReward"]));
  EXPECT_TRUE(ForConvertNumbers::IsMoney(lines[1], "1")) << lines[1];
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(lines[3], "0");
}

TEST(SimBot, ReportsItsTimeAndTapsOnOneLine) {
  testing::SimSession session;
  auto lines = session.lines("frames 3\nbot 2\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("bot: 2 s, ")) << lines[0];
  EXPECT_NE(lines[0].find("ObjectBehaviour.GetByHand"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace tt::sim

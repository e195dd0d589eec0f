// The greedy bot plays the real game: it runs the first producer by hand and
// buys what it can afford, so the table grows.

#include <gtest/gtest.h>

#include "app/sim/Bot.h"
#include "numbers/ForConvertNumbers.h"
#include "state/Keys.h"
#include "state/Store.h"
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
  auto lines = session.lines("key int LevelPlayer\nvisible Reward_window\nvisible LootBox\nvisible NewRank\n");
  ASSERT_EQ(lines.size(), 4u);
  const int levelChests = std::stoi(lines[0]) - 1;
  EXPECT_GE(levelChests, 1) << "the first rank-up comes within 20 minutes";

  // Each mission reward and each level chest was claimed, opened and
  // revealed to its close; the windows are closed.
  EXPECT_GT(report.taps["MissionBehaviour.OpenReward"], 0);
  EXPECT_EQ(report.taps["GamesManager.OpenNewRank"], levelChests);
  EXPECT_EQ(report.taps["GamesManager.CloseNewRank"], levelChests);
  EXPECT_EQ(report.taps["GamesManager.GetReward"], report.taps["MissionBehaviour.OpenReward"] + levelChests);
  // The shop's free chest is taken once (it comes back after four hours).
  EXPECT_EQ(report.taps["GamesManager.ShopGetFreeChest"], 1);
  const std::int64_t chests = report.taps["GamesManager.GetReward"] + report.taps["GamesManager.ShopGetFreeChest"];
  EXPECT_EQ(report.taps["GamesManager.OpenChestAnimation"], chests);
  EXPECT_EQ(report.taps["GamesManager.CloseChestAnimation"], chests);
  EXPECT_GT(report.taps["GamesManager.NextCard"], 0);
  EXPECT_EQ(lines[1], "0");
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(lines[3], "0");
}

TEST(SimBot, BuysComradeUpgradesAndPromotesCards) {
  testing::SimSession session;
  (void)session.lines("set string LearnEnd yes\nframes 3\n");
  BotReport report = runBot(session.game, 15 * 60 * 60);  // into level 3, where copies add up
  EXPECT_GT(report.taps["ComradesUpdate.LevelUpComrades"], 0);
  EXPECT_EQ(report.taps["GamesManager.CloseComradesUpdate"], report.taps["GamesManager.OpenComradesUpdate"]);
  const std::int64_t promoted = report.taps["GamesManager.PromoteCard"] + report.taps["GamesManager.PromoteEpicCard"];
  EXPECT_GT(promoted, 0);
  // A refused promotion (too little OI opens the shop) is not retried while its window is open.
  EXPECT_LE(report.taps["GamesManager.CloseShop"] - report.taps["GamesManager.OpenShop"],
            report.taps["GamesManager.OpenCardInfoFromTable"] + report.taps["GamesManager.OpenCardInfo"]);
  // (The upgrades' count is a mission of level 2, which the balance test
  // sees claimed; the rank-up resets it.)
  auto lines = session.lines("visible UpdateComrades\nvisible Promote_card\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "0");
  EXPECT_EQ(lines[1], "0");
}

TEST(SimBot, ReadsTheGuidesNotesAndPlaysANewGameThroughTheIntroduction) {
  testing::SimSession session;
  (void)session.lines("frames 3\n");
  BotReport report = runBot(session.game, 15 * 60 * 60);
  EXPECT_GT(report.taps["GamesManager.CloseNPC"], 0);
  auto lines = session.lines("key string LearnEnd\nvisible WindowNPC\nshown Button_shop\n");
  EXPECT_EQ(lines, (std::vector<std::string>{"yes", "0", "1"}));
}

// A newcomer reads the welcome note for 3 s where the practised bot taps it
// at its next look, taps the producers at most three times a second, and
// keeps buying one unit at a time: no guide note shows the buying modes yet.
TEST(SimBot, ANewcomerReadsEachNoteTapsThreeTimesASecondAndBuysOneUnitAPress) {
  struct Case {
    const char* name;
    BotHabits habits;
    std::int64_t minRead, maxRead;  // frames the welcome note stays up
    const char* mode;               // the buy-quantity mode after 3 minutes
  };
  const Case cases[] = {
      {"practised", BotHabits{}, 0, 30, "MAX"},
      {"newcomer", BotHabits::Newcomer(), 3 * 60, 3 * 60 + 20, "x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimOptions options;
    options.fast = true;
    testing::SimSession session(options);
    Bot bot(session.game, c.habits);
    std::int64_t shownAt = -1, goneAt = -1;
    // The bot's first look at the note may already dismiss it: it counts as
    // shown from the look after it opened (its flag is set).
    bot.play(3 * 60 * 60, [&] {
      const platform::Node* note = session.game.scene()->find("NPC_step_0");
      if (shownAt < 0 && !session.game.store().getString(state::keys::npc(0)).empty()) shownAt = bot.report().frames;
      if (shownAt >= 0 && goneAt < 0 && !(note && note->shown())) goneAt = bot.report().frames;
    });
    ASSERT_GE(shownAt, 0);
    ASSERT_GE(goneAt, 0);
    EXPECT_GE(goneAt - shownAt, c.minRead);
    EXPECT_LE(goneAt - shownAt, c.maxRead);

    BotReport report = bot.report();
    EXPECT_GT(report.taps["ObjectBehaviour.BuyObject"], 10);
    EXPECT_EQ(session.lines("text Speed_text\n"), std::vector<std::string>{c.mode});
    if (c.habits.harvestTapsPerLook > 0) EXPECT_LE(report.taps["ObjectBehaviour.GetByHand"], 3 * 3 * 60);
  }
}

TEST(SimBot, ReportsItsTimeAndTapsOnOneLine) {
  testing::SimSession session;
  auto lines = session.lines("frames 3\nbot 10\n");  // the boost video takes the first looks
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("bot: 10 s, ")) << lines[0];
  EXPECT_NE(lines[0].find("ObjectBehaviour.GetByHand"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace tt::sim

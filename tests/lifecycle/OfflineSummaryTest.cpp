// The come-back window's account of what each biome produced while away.

#include <gtest/gtest.h>

#include <string>

#include "numbers/ForConvertNumbers.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;
using F = ForConvertNumbers;

// The flags are stored before start so that the game opens with both producers already automatic.
// What each made is measured from the balances around the absence and compared with the window's
// rows.
TEST(OfflineSummary, EachProducingBiomeShowsWhatItMadeWhileAway) {
  GameHarness game({.start = false});
  game.store().setString(keys::openBiom(2), "yes");
  game.store().setString(keys::isAuto("Card_1"), "yes");
  game.store().setString(keys::isAuto("Card_11"), "yes");
  game.start();
  game.frames(1);
  // Leaving on a whole second keeps the time away at 7200 s, which the exact amount and time texts
  // below rely on.
  game.toWholeSecond();
  game.app().pause();
  const std::string before1 = game.text("All_potato_1");
  const std::string before2 = game.text("All_potato_2");
  game.services().clock.advance(7200);
  game.app().resume();
  // Adding the old balance with a minus sign in front gives the difference, new minus old.
  const std::string made1 = F::FormatMoney("-" + before1, game.text("All_potato_1"));
  const std::string made2 = F::FormatMoney("-" + before2, game.text("All_potato_2"));
  EXPECT_EQ(made1, "7.2K");  // one a second for two hours
  // The window opens one second after the resume, so the check waits slightly longer.
  game.seconds(1.1);
  ASSERT_EQ(game.node("ComeBack").scale().x, 1);

  EXPECT_TRUE(game.shown("ComeBack_biome_1"));
  EXPECT_EQ(game.text("ComeBack_biome_1_name"), game.services().localisation.text("Card_1_descriptionIndustry"));
  EXPECT_EQ(game.text("ComeBack_biome_1_amount"), "+7.2K");
  EXPECT_TRUE(game.shown("ComeBack_biome_2"));
  EXPECT_EQ(game.text("ComeBack_biome_2_name"), game.services().localisation.text("Card_11_descriptionIndustry"));
  EXPECT_NE(game.text("ComeBack_biome_2_name"), game.text("ComeBack_biome_1_name"));
  EXPECT_EQ(game.text("ComeBack_biome_2_amount"), "+" + made2);
  for (const char* idle : {"ComeBack_biome_3", "ComeBack_biome_4", "ComeBack_biome_5", "ComeBack_summary_none"}) {
    EXPECT_FALSE(game.shown(idle)) << idle;
  }
  EXPECT_EQ(game.text("ComeBack_time"), "2h 0m 0s ");
}

TEST(OfflineSummary, NothingRunningBySelfSaysSo) {
  GameHarness game;
  game.frames(1);
  // Two hours away still open the window, because the reward does not need an automatic producer;
  // only the summary is empty.
  game.away(7200);
  game.seconds(1.1);
  ASSERT_EQ(game.node("ComeBack").scale().x, 1);
  EXPECT_TRUE(game.shown("ComeBack_summary_none"));
  EXPECT_FALSE(game.shown("ComeBack_biome_1"));
}

TEST(OfflineSummary, ColdStartShowsTheWholeCyclesEachProducerCredited) {
  GameHarness game({.start = false});
  game.store().setString(keys::isAuto("Card_1"), "yes");
  game.start();
  game.frames(1);
  game.toWholeSecond();
  // The extra half second completes no further one-second cycle, so 7200 cycles show as "+7.2K".
  game.restartAfter(7200.5);
  game.seconds(1.1);
  ASSERT_EQ(game.node("ComeBack").scale().x, 1);
  EXPECT_TRUE(game.shown("ComeBack_biome_1"));
  EXPECT_EQ(game.text("ComeBack_biome_1_amount"), "+7.2K");
  EXPECT_FALSE(game.shown("ComeBack_summary_none"));

  // A later resume shows its own figures, not the cold start's.
  game.store().setString(keys::isAuto("Card_1"), "");
  // Ten minutes is long enough to count as time away, so the empty summary comes from the cleared
  // flag and not from a short absence.
  game.away(600);
  game.seconds(1.1);
  EXPECT_FALSE(game.shown("ComeBack_biome_1"));
  EXPECT_TRUE(game.shown("ComeBack_summary_none"));
}

}  // namespace
}  // namespace tt::testing

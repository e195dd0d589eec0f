// Buying biomes 2 … 5 and the state of their buy buttons.

#include <gtest/gtest.h>

#include "numbers/ForConvertNumbers.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// Buys biomes mostly through the scene's own buttons, then checks labels, cards and stored keys. A
// repeated check sets the affordable look by comparing the potato of the biome before with the
// price label, so tests let 0.1 seconds pass after changing a total. The purchase itself goes by
// the current tab and tests the resource again. The helper here also requires the cover and the
// mark to show exactly when the affordable part does not.
bool affordableShown(GameHarness& game, int biome) {
  const std::string button = "Buy_biom_" + std::to_string(biome);
  const bool affordable = game.node(button + "/Biom_affordable").activeSelf();
  const bool cover = game.node(button + "/Biom_unaffordable_cover").activeSelf();
  const bool mark = game.node(button + "/Biom_unaffordable_mark").activeSelf();
  EXPECT_EQ(cover, !affordable);
  EXPECT_EQ(mark, !affordable);
  return affordable;
}

TEST(Biomes, TheButtonTurnsAffordableWithinATenthOfASecond) {
  GameHarness game;
  game.frames(1);
  // Lowers only the shown price, which the look follows; a purchase would still charge the
  // content's price.
  game.label("Buy_biom_2/Biom_price").setText("1K");
  game.setPotato(1, "999 ");
  game.seconds(0.1);
  EXPECT_FALSE(affordableShown(game, 2));

  // Adds 1 to 999, giving 1K: exactly the price, which already counts as affordable.
  game.setPotato(1, ForConvertNumbers::FormatMoney("1", "999 "));
  ASSERT_EQ(game.text("All_potato_1"), "1K");
  game.seconds(0.1);
  EXPECT_TRUE(affordableShown(game, 2));

  game.setPotato(1, "999 ");
  game.seconds(0.1);
  EXPECT_FALSE(affordableShown(game, 2));
}

TEST(Biomes, PricesComeFromTheContent) {
  GameHarness game;
  // Starts at 2, since biome 1 has no buy button.
  for (int k = 2; k <= 5; ++k) {
    EXPECT_EQ(game.text("Buy_biom_" + std::to_string(k) + "/Biom_price"), game.app().content().Biome(k).price);
  }
}

TEST(Biomes, BuyingBiomeThreeOnTabThreePaysWithBiomeTwo) {
  GameHarness game;
  game.frames(1);
  game.setPotato(1, "5M");
  game.setPotato(2, "3FF");  // biome 3 costs 1FF
  ASSERT_TRUE(game.tap("Button_tab_3"));
  game.seconds(0.1);
  ASSERT_TRUE(affordableShown(game, 3));
  // Drops the sounds of the tab change, so the first one played below belongs to the purchase.
  game.services().audio.clear();

  ASSERT_TRUE(game.tap("Buy_biom_3/Biom_affordable"));
  EXPECT_EQ(game.text("All_potato_2"), "2FF");
  EXPECT_EQ(game.text("All_potato_1"), "5M");
  // The first producer of biome 3, at ten producers a biome: (3 - 1) * 10 + 1 = 21.
  EXPECT_TRUE(game.shown("Card_21"));
  EXPECT_TRUE(game.shown("Card_21/Open"));
  EXPECT_EQ(game.text("Card_21/All_count_object"), "1");
  EXPECT_FALSE(game.node("Buy_biom_3").activeSelf());
  const state::Store& store = game.store();
  EXPECT_EQ(store.getString(keys::openBiom(3)), "yes");
  EXPECT_EQ(store.getString(keys::biomAllCount(3)), "2");
  EXPECT_EQ(store.getString(keys::biomAllCountStart(3)), "1");
  EXPECT_EQ(store.getString(keys::isOpen("Card_21")), "yes");
  EXPECT_EQ(store.getString(keys::isOpenFirst("Card_21")), "yes");
  ASSERT_FALSE(game.services().audio.played().empty());
  EXPECT_EQ(game.services().audio.played().front().clip, "click");
}

// The button only offers the purchase while the resource covers the price,
// but a press may land between two checks: then nothing is bought.
TEST(Biomes, ABiomeIsNeverBoughtOnCredit) {
  GameHarness game;
  game.frames(1);
  game.setPotato(1, "500T");
  ASSERT_TRUE(game.tap("Button_tab_2"));
  game.seconds(0.1);
  ASSERT_TRUE(affordableShown(game, 2));
  // No frame runs between this and the tap, so the button still looks affordable although 99T is
  // short of the 100T price.
  game.setPotato(1, "99T");  // spent before the next check
  game.services().audio.clear();

  ASSERT_TRUE(game.tap("Buy_biom_2/Biom_affordable"));
  EXPECT_EQ(game.text("All_potato_1"), "99T");
  EXPECT_FALSE(game.shown("Card_11"));
  EXPECT_EQ(game.store().getString(keys::openBiom(2)), "");
  EXPECT_EQ(game.services().audio.played().size(), 1u);  // the click only
}

TEST(Biomes, ABuyOnTabOneOnlyClicks) {
  GameHarness game;
  game.frames(1);
  game.setPotato(1, "500T");
  GamesManager& m = game.manager();
  game.services().audio.clear();
  // Called directly while tab 1 is current: the tab picks the biome, not the node passed in, so
  // biome 2 is not bought although 500T would cover it.
  m.biomes.BuyNewBiom(&game.node("Buy_biom_2/Biom_price"));
  EXPECT_EQ(game.text("All_potato_1"), "500T");
  EXPECT_EQ(game.store().getString(keys::openBiom(2)), "");
  EXPECT_EQ(game.services().audio.played().size(), 1u);
}

TEST(Biomes, ABoughtBiomeStaysBoughtAfterARestart) {
  GameHarness game;
  game.frames(1);
  game.setPotato(1, "500T");
  ASSERT_TRUE(game.tap("Button_tab_2"));
  game.seconds(0.1);
  ASSERT_TRUE(game.tap("Buy_biom_2/Biom_affordable"));
  game.restart();
  game.frames(1);
  EXPECT_FALSE(game.node("Buy_biom_2").activeSelf());
  EXPECT_TRUE(game.shown("Card_11"));
  // 500T less the price of 100T, kept across the restart.
  EXPECT_EQ(game.text("All_potato_1"), "400T");
  // Long enough for the affordability check to run again, which must not bring the bought biome's
  // button back.
  game.seconds(0.2);
  EXPECT_FALSE(game.node("Buy_biom_2").activeSelf());
}

}  // namespace
}  // namespace tt::testing

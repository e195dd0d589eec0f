// The comrade ticker, the rate label, the upgrade panels and their
// affordability count on the shared badge.

#include <gtest/gtest.h>

#include "support/SectionNamed.h"
#include "comrades/ComradesRate.h"
#include "comrades/ComradesUpdate.h"
#include "content/Content.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

ComradesUpdate& panel(GameHarness& game, int biome) {
  return *game.node("Comrades_update_" + std::to_string(biome)).getComponent<ComradesUpdate>();
}

TEST(Comrades, BaseRateIsOneASecondAndEachTickAddsIt) {
  GameHarness game;
  EXPECT_EQ(game.text("All_comrades_sec"), "+1/sec");
  EXPECT_EQ(game.text("Comrades_gain_3"), "+3/sec");
  game.seconds(1.05);
  EXPECT_EQ(game.text("All_comrades"), "1 ");
  game.seconds(2);
  EXPECT_EQ(game.text("All_comrades"), "3 ");
  EXPECT_EQ(game.store().getString(keys::kCurrentComrades), "3 ");
  EXPECT_EQ(game.store().getString(keys::kAchivComrades), "3 ");
}

TEST(Comrades, SavedComradesAreShownAtStart) {
  GameHarness game({.start = false});
  game.store().setString(keys::kCurrentComrades, "12K");
  game.start();
  EXPECT_EQ(game.text("All_comrades"), "12K");
}

TEST(Comrades, UpgradingBiomeThreeWithADoubledCardRaisesTheRateBySix) {
  GameHarness game({.start = false});
  game.store().setInt(keys::groupComrades("Cards_1"), 1);  // a later start: the card factors are set
  game.store().setInt(keys::groupComrades("Cards_3"), 2);
  game.store().setInt(keys::kCardsAllComrades, 1);
  game.store().setString(keys::openBiom(3), "yes");
  game.start();
  game.frames(1);
  game.setPotato(3, "6K");
  ASSERT_TRUE(game.tap("Button_comrades"));
  game.seconds(0.4);
  EXPECT_EQ(game.text("Comrades_cost_3"), "5K");

  ASSERT_TRUE(game.tap("Button_upgrade_3"));
  EXPECT_EQ(game.text("All_comrades_sec"), "+7/sec");
  EXPECT_EQ(game.text("Comrades_cost_3"), "5M");
  EXPECT_EQ(game.text("All_potato_3"), "1K");
  const state::Store& store = game.store();
  EXPECT_EQ(store.getString(keys::comradesCell(3)), "5M");
  EXPECT_EQ(store.getInt(keys::comrades(3)), 3);
  EXPECT_EQ(store.getString(keys::comradesAllCount(3)), "1");
  EXPECT_EQ(store.getString(keys::kAllComradesSave), "+7/sec");
  game.seconds(0.55);
  ASSERT_NE(game.manager().tempFlyObj, nullptr);
  EXPECT_EQ(game.manager().tempFlyObj->label()->text(), "+6");

  // The next tick adds the new rate.
  const std::string before = game.text("All_comrades");
  game.seconds(1.05);
  EXPECT_NE(game.text("All_comrades"), before);
  EXPECT_EQ(game.store().getString(keys::kCurrentComrades), game.text("All_comrades"));

  // Not covered: nothing happens.
  ASSERT_TRUE(game.tap("Button_upgrade_3"));
  EXPECT_EQ(game.text("Comrades_cost_3"), "5M");
  EXPECT_EQ(store.getInt(keys::comrades(3)), 3);
}

// An upgrade's price is paid in its biome's potato and draws that picture
// after the amount.
TEST(Comrades, EachUpgradePriceCarriesItsBiomesPotato) {
  GameHarness game;
  ASSERT_TRUE(game.tap("Button_comrades"));
  game.seconds(0.6);
  for (int k = 1; k <= content::kBiomeCount; ++k) {
    const std::string n = std::to_string(k);
    SCOPED_TRACE("biome " + n);
    Node& picture = game.node("Comrades_cost_picture_" + n);
    ASSERT_NE(picture.image(), nullptr);
    EXPECT_EQ(picture.image()->picture(), "Potato_" + n);
    EXPECT_EQ(picture.parent(), &game.node("Comrades_cost_" + n));
  }
}

struct CountCase {
  const char* resource;
  const char* cost;
  int affordable;
  const char* left;      // the scratch resource after the count: what the upgrades leave
  const char* nextCost;  // the scratch cost after the count: the first one not covered
  bool bought = true;    // biome 2 is open
};

class AffordabilityCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(AffordabilityCount, CountsSuccessiveUpgradesOnTheBadge) {
  const CountCase& c = GetParam();
  GameHarness game({.start = false});
  if (c.bought) game.store().setString(keys::openBiom(2), "yes");
  game.start();
  game.frames(1);
  game.store().setString(keys::comradesCell(2), c.cost);
  game.setPotato(2, c.resource);
  game.seconds(0.55);
  EXPECT_EQ(panel(game, 2).plusAlarm, c.affordable);
  EXPECT_EQ(game.text("Comrades_alarm_number"), std::to_string(c.affordable));
  EXPECT_EQ(game.node("Comrades_alarm").activeSelf(), c.affordable != 0);
  EXPECT_EQ(game.store().getString(keys::currentBiom(2)), c.left);
  EXPECT_EQ(game.store().getString(keys::comradesCellTemp(2)), c.nextCost);
}

INSTANTIATE_TEST_SUITE_P(Comrades, AffordabilityCount,
                         ::testing::Values(CountCase{"6M", "5K", 2, "995K", "5B"},
                                           CountCase{"5K", "5K", 1, "0", "5M"},
                                           CountCase{"4.999K", "5K", 0, "4.999K", "5K"},
                                           CountCase{"0", "5K", 0, "0", "5K"},
                                           CountCase{"5.005M", "5K", 2, "0", "5B"},
                                           // 6B less 5K still reads 6B at three decimals
                                           CountCase{"6B", "5K", 3, "995M", "5T"},
                                           // a cost of nothing ends too
                                           CountCase{"1M", "0", 240, "1M", "0"},
                                           // a closed biome's button takes no press, so the badge
                                           // counts none of its upgrades (its producers may make some
                                           // of its resource once a card of theirs is bought)
                                           CountCase{"6M", "5K", 0, "6M", "5K", false}));

TEST(Comrades, BadgeSumsThePanelsAndAPurchaseLowersIt) {
  GameHarness game({.start = false});
  game.store().setString(keys::openBiom(4), "yes");
  game.start();
  game.frames(1);
  game.setPotato(1, "6M");
  game.setPotato(4, "5K");
  game.seconds(0.55);
  EXPECT_EQ(game.text("Comrades_alarm_number"), "3");

  ASSERT_TRUE(game.tap("Button_comrades"));
  game.seconds(0.4);
  ASSERT_TRUE(game.tap("Button_upgrade_4"));
  EXPECT_EQ(game.text("Comrades_alarm_number"), "2");
  game.seconds(0.55);
  EXPECT_EQ(game.text("Comrades_alarm_number"), "2");
}

TEST(Comrades, AnUnreadableBadgeEndsThePassAndKeepsTheShare) {
  GameHarness game({.start = false});
  game.store().setString(keys::openBiom(2), "yes");
  game.start();
  game.frames(1);
  game.setPotato(2, "6M");
  game.seconds(0.55);
  ASSERT_EQ(panel(game, 2).plusAlarmTemp, 2);
  game.label("Comrades_alarm_number").setText("many");
  game.setPotato(2, "0");
  EXPECT_FALSE(panel(game, 2).CountAffordable());
  EXPECT_EQ(panel(game, 2).plusAlarmTemp, 2);
}

// The upgrade button's look follows what a press would do: grey while the
// resource falls short (at the next count) and at once after the purchase
// that used it up; a closed biome's button takes no press at all.
TEST(Comrades, AnUpgradeButtonLooksPressableOnlyWhenAPressWouldBuy) {
  GameHarness game;
  game.frames(1);
  const auto picture = [&](int k) { return game.node("Button_upgrade_" + std::to_string(k)).image()->picture(); };
  const auto pressable = [&](int k) { return game.node("Button_upgrade_" + std::to_string(k)).button()->interactable(); };
  EXPECT_EQ(picture(1), "Buy_off");  // nothing to pay with yet
  EXPECT_TRUE(pressable(1));

  game.setPotato(1, "6K");
  game.setPotato(2, "6M");  // biome 2 is not bought
  game.seconds(0.55);
  EXPECT_EQ(picture(1), "Buy_on");
  EXPECT_EQ(picture(2), "Buy_off");
  EXPECT_FALSE(pressable(2));

  ASSERT_TRUE(game.tap("Button_comrades"));
  game.seconds(0.4);
  EXPECT_FALSE(game.tap("Button_upgrade_2"));
  EXPECT_EQ(game.text("All_potato_2"), "6M");
  ASSERT_TRUE(game.tap("Button_upgrade_1"));
  EXPECT_EQ(game.text("All_potato_1"), "1K");
  EXPECT_EQ(picture(1), "Buy_off");  // the next upgrade costs 5M

  // Buying biome 2 puts its upgrades on sale at once, and they stay so across a restart.
  ASSERT_TRUE(game.tap("UpdateComrades_close"));
  game.seconds(0.5);
  game.setPotato(1, "500T");
  ASSERT_TRUE(game.tap("Button_tab_2"));
  game.seconds(0.1);
  ASSERT_TRUE(game.tap("Buy_biom_2/Biom_affordable"));
  EXPECT_EQ(picture(2), "Buy_on");
  EXPECT_TRUE(pressable(2));
  game.restart();
  game.frames(1);
  EXPECT_TRUE(pressable(2));
  EXPECT_FALSE(pressable(3));
}

TEST(Comrades, ResetAfterALevelRestoresTheCostsAndTheBaseRate) {
  GameHarness game;
  game.frames(1);
  game.setPotato(1, "6M");
  ASSERT_TRUE(game.tap("Button_comrades"));
  game.seconds(0.55);
  ASSERT_TRUE(game.tap("Button_upgrade_1"));
  ASSERT_EQ(game.text("All_comrades_sec"), "+2/sec");
  ASSERT_TRUE(game.node("Comrades_alarm").activeSelf());

  // What the rank-up does before it resets the panels.
  state::Store& store = game.store();
  for (int n = 1; n <= 5; ++n) {
    store.setInt(keys::comrades(n), 0);
    store.setString(keys::comradesAllCount(n), "0");
  }
  game.setComrades("0");
  for (GamesManager& m = game.manager(); ComradesUpdate* p : m.comradesOwner.view.panels) p->ResetAfterLevel();

  EXPECT_EQ(game.text("All_comrades_sec"), "+1/sec");
  EXPECT_EQ(game.text("Comrades_cost_1"), "5K");
  EXPECT_EQ(store.getString(keys::comradesCell(1)), "5K");
  EXPECT_FALSE(game.node("Comrades_alarm").activeSelf());
  game.seconds(0.55);
  EXPECT_TRUE(game.node("Comrades_alarm").activeSelf());  // the next count shows it again
}

TEST(Comrades, TheWholeNumberRefreshAgreesWithTheSuffixRate) {
  GameHarness game;
  game.frames(1);
  state::Store& store = game.store();
  store.setInt(keys::comrades(2), 4);
  store.setInt(keys::comrades(5), 10);
  store.setInt(keys::groupComrades("Cards_5"), 3);
  store.setInt(keys::kCardsAllComrades, 2);
  game.manager().ShowAllComradesInTime(4);
  EXPECT_EQ(game.text("All_comrades_sec"), "+69/sec");  // 1 + 2 × (4 + 30)
  EXPECT_EQ(game.text("Comrades_gain_5"), "+30/sec");   // 5 × 3 × 2
  EXPECT_EQ(store.getString(keys::kAllComradesSave), "+69/sec");
  EXPECT_EQ(comrades::ComputeRate(store).rate, "69 ");
  EXPECT_EQ(comrades::GainPerUpgrade(store, 5), "30 ");
}

TEST(Comrades, TheShopOpensAtItsComradeSection) {
  GameHarness game;
  game.frames(2);
  ASSERT_TRUE(game.tap("Button_comrades"));
  game.seconds(0.4);
  ASSERT_TRUE(game.tap("Button_comrades_shop"));
  game.frames(1);
  EXPECT_EQ(game.node("UpdateComrades").scale().x, 0);
  EXPECT_EQ(game.node("Shop").scale().x, 1);
  EXPECT_EQ(SectionNamed(game.node("Shop_list"), game.node("Shop_list").scroll()->revealed().target), "Shop_thieves");
}

}  // namespace
}  // namespace tt::testing

// The weekly special (a day on sale, hidden for the rest of the week, then
// drawn anew) with its prices by level and its clocks; and the super item,
// offered once per level, bought for its chests and what it lists.

#include "missions/MissionTable.h"
#include "shop/ShopFixture.h"
#include "shop/SuperItemWindow.h"
#include "state/TimeStamp.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// Drives the shop against a clock the tests move by hand and checks what the player sees together
// with what the store keeps. Each test loads the game, writes any keys it needs and reopens the
// shop so the window works from them. The stored start time identifies a weekly offer: while it is
// unchanged, the same offer runs or stays hidden. Purchases are tried below the price and at it,
// comparing wallet, owed chests and opened windows.
class Special : public ShopTest {
 protected:
  bool onSale() { return game.node("Special_parent").activeSelf(); }
  int shownCells() {
    int n = 0;
    for (const auto& cell : manager().shopOwner.view.special_child) n += cell.cell->activeSelf() ? 1 : 0;
    return n;
  }
  // Reopens the shop after `seconds` of the clock, as a player coming back would.
  void later(double seconds) {
    // The jump happens while the shop is closed, so OpenShop meets the new time at once. The half
    // second and the two frames add a little to `seconds`, which is why the tests keep margins of
    // seconds around a limit.
    manager().shopOwner.CloseShop();
    game.seconds(0.5);
    game.services().clock.advance(seconds);
    manager().shopOwner.OpenShop();
    game.frames(2);
  }
};

TEST_F(Special, OnSaleForADayHiddenUntilTheWeekEndsThenDrawnAnew) {
  load();
  ASSERT_TRUE(onSale());
  EXPECT_EQ(shownCells(), 1);
  EXPECT_EQ(store().getString(keys::kSpecialFree), "yes");
  // The timer is in minutes: 1440 * 60 = 86400 seconds, one day.
  EXPECT_EQ(store().getInt(keys::offerTimer(keys::kSpecialFree)), 1440);
  const std::string start = store().getString(keys::offerTime(keys::kSpecialFree));
  const int cell = store().getInt(keys::kSpecial);
  EXPECT_EQ(store().getString(keys::kSuperChestWeekly), manager().content->shop.specials[static_cast<std::size_t>(cell)].chest);

  later(86400 - 1);  // exactly a day after the start, with the frames of later()
  EXPECT_TRUE(onSale());
  EXPECT_EQ(store().getInt(keys::kSpecial), cell);
  later(2);
  EXPECT_FALSE(onSale());
  // The jumps so far add up to 86399 + 2 + 518390 = 604791 seconds, a few short of the week's
  // 604800 even with the time later() adds. The next 20 seconds cross it.
  later(604800 - 86400 - 10);
  EXPECT_FALSE(onSale());
  EXPECT_EQ(store().getString(keys::offerTime(keys::kSpecialFree)), start);
  later(20);
  EXPECT_TRUE(onSale());
  // A new start time is the sign of a new draw; the cell number is not compared here.
  EXPECT_NE(store().getString(keys::offerTime(keys::kSpecialFree)), start);
  EXPECT_EQ(store().getString(keys::kSpecialFree), "yes");
}

TEST_F(Special, AClockSetBackInTheHiddenWeekKeepsItHiddenUntilTheWeekEnds) {
  load();
  const std::string start = store().getString(keys::offerTime(keys::kSpecialFree));
  later(3 * 86400.0);
  ASSERT_FALSE(onSale());
  // The countdown ended the day; now the clock goes back before the start.
  game.frames(2);
  // Written directly, so the step back begins from a stored "no" whatever the countdown has left
  // there.
  store().setString(keys::kSpecialFree, "no");
  later(-10 * 86400.0);
  EXPECT_FALSE(onSale());
  EXPECT_EQ(store().getString(keys::offerTime(keys::kSpecialFree)), start);
  // In days from the start: 3 - 10 + 10 + 4 = 7, less 60 seconds. The 120 seconds that follow then
  // pass the end of the original week.
  later(10 * 86400.0 + 4 * 86400.0 - 60);  // right again, a minute before the week ends
  EXPECT_FALSE(onSale());
  later(120);
  EXPECT_TRUE(onSale());
  EXPECT_NE(store().getString(keys::offerTime(keys::kSpecialFree)), start);
}

// Set back within its day: still on sale, counting down no more than a day,
// and the day ends where it did.
TEST_F(Special, AClockSetBackWithinItsDayKeepsTheSameDay) {
  load();
  const std::string start = store().getString(keys::offerTime(keys::kSpecialFree));
  later(-86400.0);
  EXPECT_TRUE(onSale());
  // The clock now reads a day before the start, so the plain time to the end of the sale would be
  // two days; the text must stay under 24 hours.
  EXPECT_EQ(game.text("Special_free"), "23h 59m");
  // From a day before the start to a minute before the sale ends.
  later(86400.0 + 86400.0 - 60);
  EXPECT_TRUE(onSale());
  later(120);
  EXPECT_FALSE(onSale());
  EXPECT_EQ(store().getString(keys::offerTime(keys::kSpecialFree)), start);
}

TEST_F(Special, AClockSetForwardManyWeeksDrawsOneNewSpecial) {
  load();
  later(52 * 604800.0);
  EXPECT_TRUE(onSale());
  EXPECT_EQ(shownCells(), 1);
  // The new start must be the present time. Moving the old start on by a single week would leave
  // it 51 weeks behind.
  EXPECT_NEAR(*state::secondsSince(store().getString(keys::offerTime(keys::kSpecialFree)), game.services().clock.now()),
              0, 1);
}

TEST_F(Special, OIPricesFollowTheLevelAndAboveTheLastBandItIsNotForSale) {
  struct Case {
    int level;
    std::string price;
  };
  load();
  // Both sides of the edges 30/31, 50/51 and 100/101 are tried; for the bands from 71 and 91, the
  // first level is.
  for (const Case& c : {Case{1, "10000"}, Case{30, "10000"}, Case{31, "30000"}, Case{50, "30000"}, Case{51, "50000"},
                        Case{71, "80000"}, Case{91, "100000"}, Case{100, "100000"}, Case{101, ""}}) {
    SCOPED_TRACE(c.level);
    // The last case leaves level 101 in the store, and the purchase after the loop depends on it.
    store().setInt(keys::kLevelPlayer, c.level);
    EXPECT_EQ(manager().shopOwner.SetUpCellSpecial(), c.price);
  }
  // An empty price sells nothing, whatever the OI.
  store().setInt(keys::kSpecial, 3);
  later(0);
  manager().shopOwner.OldSpecial();
  // Far more than any band's price, so a lack of OI cannot be what stops the sale.
  wallet(1000000000, 0);
  // The tap has to land, or the unchanged wallet would prove nothing.
  ASSERT_TRUE(game.tap("Special_3_buy"));
  EXPECT_EQ(oi(), "1000000000");
  EXPECT_FALSE(open("LootBox"));
}

TEST_F(Special, AnOISpecialOfThreeOpensChestSevenForThreeChests) {
  load();
  store().setInt(keys::kSpecial, 3);  // "x3", priced by level
  // Reopens the shop without a time jump, so that it shows the cell just stored.
  later(0);
  ASSERT_EQ(game.text("Special_3_count"), "x3");
  // One OI below the lowest band's price of 10000: nothing is taken and no chest is owed. The
  // exact price then leaves 0.
  wallet(9999, 0);
  ASSERT_TRUE(game.tap("Special_3_buy"));
  EXPECT_EQ(oi(), "9999");
  EXPECT_EQ(store().getInt(keys::kSuperChest), 0);
  wallet(10000, 0);
  ASSERT_TRUE(game.tap("Special_3_buy"));
  EXPECT_EQ(oi(), "0");
  EXPECT_EQ(store().getInt(keys::kSuperChest), 3);
  EXPECT_EQ(store().getString(keys::kSuperChestName), "chest_7");
  EXPECT_TRUE(open("LootBox"));
  EXPECT_EQ(manager().missionBoard.lootBox.chest->picture(), "chest_7");
  EXPECT_TRUE(manager().missionBoard.lootBox.variants[missions::kFreeChestVariant].variant->activeSelf());
}

TEST_F(Special, TheWeeklyContentsPanelToggles) {
  load();
  later(0);
  ASSERT_TRUE(game.tap("Special_info"));
  EXPECT_TRUE(game.shown("InfoBackWeekly"));
  ASSERT_TRUE(game.tap("Special_info"));
  EXPECT_FALSE(game.node("InfoBackWeekly").activeSelf());
}

class SuperItem : public ShopTest {
 protected:
  // Dereferences the lookup unchecked, so call it only for a level that has an item, such as 5 or
  // 20.
  const content::SuperItem& item(int level) { return *manager().content->shop.SuperItemAt(level); }
  void offer() {
    // Asks the window directly instead of waiting for the game to offer the item. Whether it opens
    // still depends on the level and on the stored mark of an earlier offer.
    manager().shopOwner.view.superItem->OpenItem();
    game.seconds(0.6);
  }
};

TEST_F(SuperItem, OfferedOnceAtItsLevelAndNotAgainAfterARestart) {
  store().setInt(keys::kLevelPlayer, 5);
  load();
  offer();
  ASSERT_TRUE(open("SuperItem"));
  EXPECT_EQ(store().getString(keys::isOpenItem(5)), "yes");
  const content::SuperItem& five = item(5);
  // The index shown also picks the buy button: 0 at level 5, while level 20 uses SuperItem_buy_2.
  EXPECT_EQ(manager().shopOwner.view.superItem->shown(), 0);
  EXPECT_TRUE(game.shown("SuperItem_buy_0"));
  EXPECT_FALSE(game.node("SuperItem_buy_1").activeSelf());
  EXPECT_TRUE(game.shown("SuperItem_oi"));  // OI, no gold
  EXPECT_EQ(game.text("SuperItem_oi_oi_count"), "X" + std::to_string(five.oi));
  EXPECT_EQ(game.text("SuperItem_oi_chests_count"), "X" + std::to_string(five.chests));
  EXPECT_EQ(game.node("SuperItem_chest").image()->picture(), five.chest);
  // Shown, not bought: no chests are owed.
  EXPECT_EQ(store().getInt(keys::kSuperChest), 0);
  ASSERT_TRUE(game.tap("SuperItem_close"));
  EXPECT_FALSE(open("SuperItem"));

  // The stored "yes" for level 5 outlives the restart, and the second offer is refused although
  // nothing was bought.
  game.restart();
  game.frames(2);
  offer();
  EXPECT_FALSE(open("SuperItem"));
}

TEST_F(SuperItem, NoItemAtALevelWithoutOne) {
  store().setInt(keys::kLevelPlayer, 6);
  load();
  offer();
  EXPECT_FALSE(open("SuperItem"));
  EXPECT_EQ(store().getString(keys::isOpenItem(6)), "");
}

TEST_F(SuperItem, BuyingPaysItsPriceAndGivesItsChestsAndWhatItLists) {
  store().setInt(keys::kLevelPlayer, 20);
  load();
  offer();
  const content::SuperItem& twenty = item(20);
  ASSERT_EQ(twenty.currency, content::Currency::OI);
  // One OI short, with 7 gold that must play no part in the payment.
  wallet(twenty.price - 1, 7);
  ASSERT_TRUE(game.tap("SuperItem_buy_2"));
  EXPECT_EQ(oi(), std::to_string(twenty.price - 1));
  EXPECT_TRUE(open("Shop"));  // at the OI section
  EXPECT_EQ(shownSection(), "Shop_oi");
  manager().shopOwner.CloseShop();
  game.seconds(0.5);

  wallet(twenty.price, 7);
  // The same button works again without a new offer, so a refused purchase does not use up the
  // item.
  ASSERT_TRUE(game.tap("SuperItem_buy_2"));
  // The price empties the OI balance, leaving just the OI the item lists; the 7 gold are kept and
  // the item's gold is added.
  EXPECT_EQ(oi(), std::to_string(twenty.oi));
  EXPECT_EQ(gold(), std::to_string(7 + twenty.gold));
  EXPECT_EQ(store().getInt(keys::kSuperChest), twenty.chests);
  EXPECT_EQ(store().getString(keys::kSuperChestName), twenty.chest);
  EXPECT_TRUE(open("LootBox"));
  EXPECT_EQ(manager().missionBoard.lootBox.chest->picture(), "chest_7");
  EXPECT_FALSE(open("SuperItem"));
}

TEST_F(SuperItem, ClosingOwesNothingAndKeepsTheChestsOfEarlierPurchases) {
  store().setInt(keys::kLevelPlayer, 10);
  store().setInt(keys::kSuperChest, 2);  // bought before, not claimed yet
  store().setString(keys::kSuperChestName, "chest_7");
  load();
  offer();
  ASSERT_TRUE(open("SuperItem"));
  manager().shopOwner.CloseSuperItem();
  EXPECT_EQ(store().getInt(keys::kSuperChest), 2);
  // The count of 2 and the single chest name have become a list with one entry per chest.
  EXPECT_EQ(store().getString(keys::kSuperChestOwed), "chest_7,chest_7");
  EXPECT_FALSE(open("SuperItem"));
}

TEST_F(SuperItem, AnUnreadableCloseTimeOffersItAtStart) {
  store().setInt(keys::kLevelPlayer, 10);
  store().setString(keys::kCloseTime, "broken");
  load();
  // offer() is not called here: the window has to open by itself after loading.
  game.seconds(0.6);
  EXPECT_TRUE(open("SuperItem"));
  EXPECT_TRUE(manager().comeBackOwner.isOpenSuper);
}

}  // namespace
}  // namespace tt::testing

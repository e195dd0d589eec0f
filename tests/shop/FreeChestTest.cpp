// The free chest: taken once every four hours, shown by its countdown, and
// never available again for a clock set back or paid twice when it is set
// forward.

#include "chests/StackTime.h"
#include "missions/MissionTable.h"
#include "shop/ShopFixture.h"
#include "state/TimeStamp.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

const std::string kStart = keys::offerTime(keys::kChestFree);

class FreeChest : public ShopTest {
 protected:
  bool available() {
    return game.shown("Chest_free_name") && !game.shown("Chest_free") &&
           game.node("Chest_free_button").image()->picture() == "Buy_on";
  }
  bool taken() {
    return !game.shown("Chest_free_name") && game.shown("Chest_free") &&
           game.node("Chest_free_button").image()->picture() == "Buy_off";
  }
  void take() {
    ASSERT_TRUE(game.tap("Button_shop"));
    game.seconds(0.5);
    ASSERT_TRUE(game.tap("Chest_free_button"));
    game.frames(2);
  }
};

TEST_F(FreeChest, TakingItStartsFourHoursAndOpensTheChestUnclaimed) {
  load();
  EXPECT_TRUE(available());
  take();
  EXPECT_EQ(store().getString(keys::kChestFree), "yes");
  EXPECT_EQ(store().getInt(keys::offerTimer(keys::kChestFree)), 240);
  EXPECT_EQ(store().getString(kStart), state::formatTimeStamp(game.services().clock.now()));
  EXPECT_TRUE(taken());
  EXPECT_TRUE(open("LootBox"));
  EXPECT_TRUE(manager().missionBoard.lootBox.variants[missions::kFreeChestVariant].variant->activeSelf());
  EXPECT_FALSE(manager().missionBoard.lootBox.close->activeSelf());
  EXPECT_EQ(manager().missionBoard.lootBox.chest->picture(), "chest_1");
  EXPECT_EQ(game.text("Chest_free"), "03h 59m");
}

TEST_F(FreeChest, ASecondTapWithinThePeriodChangesNothing) {
  load();
  take();
  const std::string start = store().getString(kStart);
  manager().chestClaim.CloseLootBox();
  game.seconds(1.5);
  game.frames(60, 60);  // an hour
  ASSERT_TRUE(game.tap("Chest_free_button"));
  EXPECT_EQ(store().getString(kStart), start);
  EXPECT_FALSE(open("LootBox"));
}

TEST_F(FreeChest, ClosingWithoutClaimingStillRunsThePeriodThenItIsOfferedAgain) {
  load();
  take();
  manager().chestClaim.CloseLootBox();
  game.frames(1439, 10);  // 3 h 59 m 50 s
  EXPECT_TRUE(taken());
  EXPECT_EQ(game.text("Chest_free"), "00m");
  game.frames(2, 10);
  EXPECT_TRUE(available());
  EXPECT_EQ(store().getString(keys::kChestFree), "no");
  take();
  EXPECT_TRUE(taken());
}

TEST_F(FreeChest, ARestartKeepsTheCountdownAndAfterFourHoursOffersItAgain) {
  load();
  take();
  game.restartAfter(3600);
  game.frames(2);
  EXPECT_TRUE(taken());
  EXPECT_EQ(game.text("Chest_free"), "02h 59m");
  game.restartAfter(3 * 3600);
  game.frames(2);
  EXPECT_TRUE(available());
  EXPECT_EQ(store().getString(keys::kChestFree), "no");
}

// The clock set back after the chest was taken: the start lies in the
// future and stays there. The countdown shows no more than the period, and
// the chest is offered when the clock passes the start by four hours, not
// four hours after the clock was seen behind it.
TEST_F(FreeChest, AClockSetBackKeepsTheStartAndThePeriodEndsWhereItDid) {
  load();
  take();
  const std::string start = store().getString(kStart);
  game.restartAfter(-24 * 3600.0);
  game.frames(2);
  EXPECT_TRUE(taken());
  EXPECT_EQ(store().getString(kStart), start);
  EXPECT_EQ(game.text("Chest_free"), "03h 59m");
  game.restartAfter(4 * 3600.0);  // four hours on, still a day behind the start
  game.frames(2);
  EXPECT_TRUE(taken());
  game.restartAfter(20 * 3600.0 + 60);  // the clock right again, a minute after the take
  game.frames(2);
  EXPECT_TRUE(taken());
  EXPECT_EQ(store().getString(kStart), start);
  game.restartAfter(4 * 3600.0 - 120);
  game.frames(2);
  EXPECT_TRUE(taken());
  game.restartAfter(120);
  game.frames(2);
  EXPECT_TRUE(available());
}

// Set forward by many periods: one chest is offered, once.
TEST_F(FreeChest, AClockSetForwardOffersOneChestOnce) {
  load();
  take();
  game.restartAfter(30 * 24 * 3600.0);
  game.frames(2);
  EXPECT_TRUE(available());
  take();
  EXPECT_TRUE(taken());
  game.restartAfter(60);
  game.frames(2);
  EXPECT_TRUE(taken());
}

TEST_F(FreeChest, AnUnreadableStartOffersTheChest) {
  store().setString(kStart, "yesterday");
  store().setString(keys::kChestFree, "yes");
  load();
  EXPECT_TRUE(game.shown("Chest_free_name"));
  EXPECT_EQ(game.node("Chest_free_button").image()->picture(), "Buy_on");
  take();
  EXPECT_TRUE(taken());
}

}  // namespace
}  // namespace tt::testing

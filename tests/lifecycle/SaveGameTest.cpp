// Every save writes the whole live state, whichever way it comes (the
// page's autosave, a pause, a quit), and the comrade total reaches the store
// the moment it changes: a crash or a quit right after keeps what the player
// saw.

#include <gtest/gtest.h>

#include <string>

#include "lifecycle/GamesManager.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "state/TimeStamp.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// Regression: the autosave only flushed the store, so potato, comrades and
// the totals held by labels were lost to a killed tab while the producers
// bought with them stayed.
TEST(SaveGame, AnAutosaveKeepsTheWholeLiveStateThroughACrash) {
  GameHarness game;
  game.frames(1);
  game.setPotato(1, "4.5M");
  game.setPotato(2, "7K");
  game.label("Card_1/All_count_object").setText("12");
  game.setComrades("321");
  game.setBalance(economy::Currency::OI, 17);
  game.setBalance(economy::Currency::Gold, 4);
  game.app().autosave();
  const std::string savedAt = state::formatTimeStamp(game.services().clock.now());
  EXPECT_TRUE(game.services().notifications.scheduled().empty()) << "an autosave schedules no reminders";

  game.setPotato(1, "9M");  // after the autosave: lost with the crash
  game.crashAndReopen();
  game.frames(1);
  EXPECT_EQ(game.text("All_potato_1"), "4.5M");
  EXPECT_EQ(game.text("All_potato_2"), "7K");
  EXPECT_EQ(game.text("Card_1/All_count_object"), "12");
  EXPECT_EQ(game.text("All_comrades"), "321");
  EXPECT_EQ(game.text("All_OI"), "17");
  EXPECT_EQ(game.text("All_gold"), "4");
  EXPECT_EQ(game.store().getString(keys::kCloseTime), savedAt) << "time away counts from the autosave";
}

// Regression: claimed comrades reached the store only at the next tick, so a
// quit in the second after the claim lost them.
TEST(SaveGame, ComradesClaimedInTheComeBackWindowReachTheStoreAtOnceAndSurviveAQuit) {
  GameHarness game;
  game.frames(1);
  game.manager().comradesOwner.ShowRate("12.5");
  game.away(7200);
  game.seconds(1.5);
  ASSERT_TRUE(game.tap("ComeBack_claim"));
  const std::string claimed = game.text("All_comrades");
  EXPECT_EQ(game.store().getString(keys::kCurrentComrades), claimed);  // before any tick
  game.restart();
  game.frames(1);
  EXPECT_EQ(game.text("All_comrades"), claimed);
}

// Regression: comrades spent on units came back after a quit while the
// units stayed, a repeatable exploit.
TEST(SaveGame, ComradesSpentOnUnitsStaySpentAcrossAQuit) {
  GameHarness game({.start = false});
  game.store().setString(keys::isOpen("Card_2"), "yes");
  game.store().setString(keys::allCount("Card_1"), "1K");
  game.start();
  game.frames(1);
  game.setPotato(1, "1M");
  game.setComrades("100");
  game.seconds(0.6);  // the buy check
  ObjectBehaviour& card2 = *game.manager().allObjects[1];
  ASSERT_TRUE(card2.isReadyBuy);
  const std::string countBefore = card2.countObj->text();
  ASSERT_TRUE(game.scene().tap(*card2.button_buy));
  const std::string left = game.text("All_comrades");
  ASSERT_NE(left, "100") << "the unit cost comrades";
  EXPECT_EQ(game.store().getString(keys::kCurrentComrades), left);  // before any tick
  const std::string count = card2.countObj->text();
  ASSERT_NE(count, countBefore);

  game.restart();
  game.frames(1);
  EXPECT_EQ(game.text("All_comrades"), left);
  EXPECT_EQ(game.manager().allObjects[1]->countObj->text(), count);
}

}  // namespace
}  // namespace tt::testing

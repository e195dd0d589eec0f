// The settings window: reminders and vibration options, music and sound
// volumes, the sign-in buttons.

#include <gtest/gtest.h>

#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

bool marked(GameHarness& game, const std::string& option) {
  const bool mark = game.node(option + "/" + option + "_mark").activeSelf();
  EXPECT_FLOAT_EQ(game.node(option).image()->colour().a, mark ? 1.0f : 0.5f) << option;
  return mark;
}

TEST(Settings, AFreshInstallHasFullVolumesAndEverythingOn) {
  GameHarness game;
  game.frames(1);
  EXPECT_FLOAT_EQ(game.store().getFloat(keys::kMusic), 1);
  EXPECT_FLOAT_EQ(game.store().getFloat(keys::kSound), 1);
  EXPECT_FLOAT_EQ(game.node("Music_slider").slider()->value(), 1);
  EXPECT_FLOAT_EQ(game.node("Sound_slider").slider()->value(), 1);
  EXPECT_TRUE(marked(game, "Notif_on"));
  EXPECT_FALSE(marked(game, "Notif_off"));
  EXPECT_TRUE(marked(game, "Vibro_on"));
  EXPECT_FALSE(marked(game, "Vibro_off"));
  EXPECT_TRUE(game.node("Button_google_in").activeSelf());
  EXPECT_FALSE(game.node("Button_achievements").activeSelf());
  ASSERT_FALSE(game.services().audio.played().empty());
  EXPECT_EQ(game.services().audio.played().front().clip, "music");
}

TEST(Settings, ASilencedSliderStoresAlmostNothingAndKeepsItAfterARestart) {
  GameHarness game;
  game.frames(1);
  ASSERT_TRUE(game.scene().setSlider(game.node("Sound_slider"), 0));
  EXPECT_FLOAT_EQ(game.store().getFloat(keys::kSound), 0.001f);
  EXPECT_FLOAT_EQ(game.node("Main Camera").audio()->volume(), 0.001f);
  EXPECT_FLOAT_EQ(game.node("ComeBack").audio()->volume(), 0.001f);  // tagged "Sound"
  game.restart();
  game.frames(1);
  EXPECT_FLOAT_EQ(game.node("Sound_slider").slider()->value(), 0.001f);
}

TEST(Settings, RemindersSwitchedOffInTheWindowAreNotScheduled) {
  GameHarness game;
  game.frames(2);
  ASSERT_TRUE(game.tap("Level"));
  ASSERT_TRUE(game.tap("Button_settings"));
  game.seconds(0.4);
  ASSERT_TRUE(game.tap("Notif_off"));
  EXPECT_TRUE(marked(game, "Notif_off"));
  EXPECT_FALSE(marked(game, "Notif_on"));
  game.app().pause();
  EXPECT_TRUE(game.services().notifications.scheduled().empty());

  game.app().resume();
  ASSERT_TRUE(game.tap("Notif_on"));
  game.app().pause();
  EXPECT_EQ(game.services().notifications.scheduled().size(), 32u);
}

TEST(Settings, VibrationAndSignInStateShowTheirChoice) {
  GameHarness game({.start = false});
  game.store().setString(keys::kVibro, "no");
  game.store().setString(keys::kGoogleOnStart, "yes");
  game.start();
  EXPECT_TRUE(marked(game, "Vibro_off"));
  EXPECT_FALSE(game.node("Button_google_in").activeSelf());
  EXPECT_TRUE(game.node("Button_google_out").activeSelf());
  EXPECT_TRUE(game.node("Button_achievements").activeSelf());

  game.frames(2);
  game.manager().OpenSettings();
  game.seconds(0.4);
  game.services().gameServices.setSignedIn(true);
  ASSERT_TRUE(game.tap("Button_achievements"));
  EXPECT_EQ(game.services().gameServices.listShown(), 1);
  ASSERT_TRUE(game.tap("Vibro_on"));
  EXPECT_EQ(game.store().getString(keys::kVibro), "yes");
}

TEST(Settings, AchievementsAreReportedOnceEvenWhenSignedOutFirst) {
  GameHarness game;
  GamesManager& m = game.manager();
  m.SetAchivement("achievement_comrades", 100);
  game.services().gameServices.setSignedIn(true);
  m.SetAchivement("achievement_comrades", 100);
  EXPECT_TRUE(game.services().gameServices.reports().empty());
  m.SetAchivement("achievement_card_19", 100);
  m.SetAchivement("achievement_card_19", 100);
  ASSERT_EQ(game.services().gameServices.reports().size(), 1u);
  EXPECT_EQ(game.services().gameServices.reports()[0].first, "achievement_card_19");
}

}  // namespace
}  // namespace tt::testing

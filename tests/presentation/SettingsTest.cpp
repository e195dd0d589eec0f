// The settings window: reminders and vibration options, music and sound
// volumes, the sign-in buttons.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "missions/MissionBehaviour.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// The option's name serves twice in the path, as in "Notif_on/Notif_on_mark". The result is
// whether that mark node is active. On the way the helper also checks that the option's image
// agrees, with alpha 1 when marked and 0.5 when not, so every call tests both signs of a choice.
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
  // Stops the test here if nothing was played, since front() on an empty list is undefined.
  ASSERT_FALSE(game.services().audio.played().empty());
  EXPECT_EQ(game.services().audio.played().front().clip, "music");
}

// A harvest tap clicks and a purchase rings up: two sounds, both at the
// stored sound volume.
TEST(Settings, AHarvestTapAndAPurchaseSoundApartAtTheSoundVolume) {
  // The start is held back so that the holdings are in the store before the game loads them. 900K
  // of each is enough to make the first producer ready to buy.
  GameHarness::Options options;
  options.start = false;
  GameHarness game(options);
  game.store().setString(keys::kCurrentComrades, "900K");
  game.store().setString(keys::currentPotato("All_potato_1"), "900K");
  game.start();
  game.frames(1);
  ASSERT_TRUE(game.scene().setSlider(game.node("Sound_slider"), 0.5f));
  ObjectBehaviour& first = *game.manager().allObjects.front();
  // Drops what was played up to here, such as the music, so the list below holds only the sounds
  // of the two taps.
  game.services().audio.clear();
  ASSERT_TRUE(game.scene().tap(*first.panel()));
  ASSERT_TRUE(first.isReadyBuy);
  ASSERT_TRUE(game.scene().tap(*first.button_buy));
  std::vector<std::pair<std::string, float>> plays;
  for (const platform::SoundRequest& sound : game.services().audio.played()) plays.emplace_back(sound.clip, sound.volume);
  // ElementsAre fixes both order and number: a third sound, or the two swapped, fails.
  EXPECT_THAT(plays, ::testing::ElementsAre(::testing::Pair("click", 0.5f), ::testing::Pair("buy", 0.5f)));
}

// A slider at 0 is stored as 0.001, not 0. Both audio nodes take that same value, and after the
// restart the slider shows 0.001, read back from the store.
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
  // The pause is the moment that schedules reminders, so the setting is judged by what is
  // scheduled right after it.
  game.app().pause();
  EXPECT_TRUE(game.services().notifications.scheduled().empty());

  // The game has to be resumed before the window can be used again. The second pause then
  // schedules with the new choice, and 32 is the full number for this fresh game.
  game.app().resume();
  ASSERT_TRUE(game.tap("Notif_on"));
  game.app().pause();
  EXPECT_EQ(game.services().notifications.scheduled().size(), 32u);
}

// The choices are stored before the start, and the first checks run without a single frame in
// between: marks and buttons must be right as soon as the start is done.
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
  game.manager().windows.OpenSettings();
  game.seconds(0.4);
  // The stored key chose which buttons show, while this sets the state of the service itself,
  // before the tap that asks it for the achievements list.
  game.services().gameServices.setSignedIn(true);
  ASSERT_TRUE(game.tap("Button_achievements"));
  EXPECT_EQ(game.services().gameServices.listShown(), 1);
  ASSERT_TRUE(game.tap("Vibro_on"));
  EXPECT_EQ(game.store().getString(keys::kVibro), "yes");
}

// The first call for achievement_comrades comes before the sign-in and uses that name up:
// repeating it once signed in still reports nothing. A name first set after the sign-in is
// reported, and its second call adds no further report.
TEST(Settings, AchievementsAreReportedOnceEvenWhenSignedOutFirst) {
  GameHarness game;
  GamesManager& m = game.manager();
  m.achievements.SetAchivement("achievement_comrades", 100);
  game.services().gameServices.setSignedIn(true);
  m.achievements.SetAchivement("achievement_comrades", 100);
  EXPECT_TRUE(game.services().gameServices.reports().empty());
  m.achievements.SetAchivement("achievement_card_19", 100);
  m.achievements.SetAchivement("achievement_card_19", 100);
  ASSERT_EQ(game.services().gameServices.reports().size(), 1u);
  EXPECT_EQ(game.services().gameServices.reports()[0].first, "achievement_card_19");
}

// The scene's label texts that belong to `language` only: a table text the
// other language writes differently.
std::vector<std::string> TextsOnlyIn(GameHarness& game, std::string_view language, std::string_view other) {
  const Localisation& texts = game.services().localisation;
  // Both languages must have a table, because the loops below read through both pointers.
  const auto* own = texts.tableOf(language);
  const auto* theirs = texts.tableOf(other);
  std::set<std::string> only;
  // Keeps a text only when the other table has the same key with different wording. A key missing
  // there is skipped.
  for (const auto& [key, text] : *own) {
    auto it = theirs->find(key);
    if (it != theirs->end() && it->second != text) only.insert(text);
  }
  for (const auto& [key, text] : *theirs) only.erase(text);  // written alike in both somewhere
  std::vector<std::string> found;
  // A std::function, so that the lambda can call itself for the children. Inactive nodes are
  // visited too, so a stale text in a closed window is also found.
  std::function<void(const Node&)> walk = [&](const Node& node) {
    // Only a label whose whole text equals a table entry counts; one that joins a phrase with a
    // number is passed over. The node's name goes into the result so that a failure tells which
    // label it was.
    if (const Label* label = node.label(); label && only.count(label->text())) found.push_back(node.name() + ": " + label->text());
    for (const auto& child : node.children()) walk(*child);
  };
  walk(game.scene().root());
  return found;
}

TEST(Settings, TheLanguageChoiceOverridesTheDeviceAndOpensTheGameInIt) {
  struct Case {
    const char* device;
    const char* stored;
    const char* shown;
  };
  // An empty stored value means no choice was written, and "device" follows the device just the
  // same. French ends in English either way, while a stored language wins over the device.
  const Case cases[] = {
      {"English", "", "English"},         {"Russian", "", "Russian"},
      {"French", "", "English"},          {"French", "device", "English"},
      {"Russian", "English", "English"},  {"English", "Russian", "Russian"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " / " + c.stored);
    GameHarness game({.start = false});
    game.services().device.setSystemLanguage(c.device);
    if (*c.stored) game.store().setString(keys::kLanguage, c.stored);
    game.start();
    game.frames(1);
    EXPECT_EQ(game.services().localisation.language(), c.shown);
    EXPECT_EQ(game.text("Settings_title"), c.shown == std::string("Russian") ? "Настройки" : "Settings");
    // The mark shows the choice, not the language that results: for a French device with nothing
    // stored, Language_device is marked although the game is in English.
    const char* chosen = std::string(c.stored) == "English" ? "Language_english"
                         : std::string(c.stored) == "Russian" ? "Language_russian" : "Language_device";
    EXPECT_TRUE(marked(game, chosen));
  }
}

TEST(Settings, SwitchingTheLanguageRewritesEveryTextAtOnceAndIsKept) {
  GameHarness game;
  game.frames(2);
  ASSERT_TRUE(game.tap("Level"));
  ASSERT_TRUE(game.tap("Button_settings"));
  game.seconds(0.4);
  // Checks the helper before relying on it: no Russian is on screen yet, and some purely English
  // texts are found. Without the second check, the empty results after the switch could pass for
  // lack of anything to find.
  ASSERT_TRUE(TextsOnlyIn(game, "Russian", "English").empty());
  ASSERT_FALSE(TextsOnlyIn(game, "English", "Russian").empty());
  auto* mission = game.scene().findComponent<MissionBehaviour>();
  ASSERT_NE(mission, nullptr);
  // A copy, because the switch rewrites the field in place.
  const std::string englishMission = mission->discribeMission;

  ASSERT_TRUE(game.tap("Language_russian"));
  EXPECT_EQ(game.services().localisation.language(), "Russian");
  EXPECT_EQ(game.store().getString(keys::kLanguage), "Russian");
  EXPECT_TRUE(marked(game, "Language_russian"));
  EXPECT_FALSE(marked(game, "Language_device"));
  // Compared with an empty list instead of calling empty(), so that a failure prints the labels
  // left in the old language.
  EXPECT_EQ(TextsOnlyIn(game, "English", "Russian"), std::vector<std::string>{});
  EXPECT_NE(mission->discribeMission, englishMission);
  // substr counts bytes: the four Cyrillic letters of "Ранг" take two each in UTF-8, hence 8. The
  // rank number after them is left out.
  EXPECT_EQ(game.text("Level_rank").substr(0, 8), "Ранг");

  game.restart();
  game.frames(2);
  EXPECT_EQ(game.services().localisation.language(), "Russian");
  EXPECT_EQ(TextsOnlyIn(game, "English", "Russian"), std::vector<std::string>{});

  game.manager().windows.OpenSettings();
  game.seconds(0.4);
  ASSERT_TRUE(game.tap("Language_device"));
  EXPECT_EQ(game.services().localisation.language(), "English");
  EXPECT_EQ(TextsOnlyIn(game, "Russian", "English"), std::vector<std::string>{});
  // The component is looked up again because the earlier pointer was taken before the restart. The
  // mission text must return to exactly its first English wording.
  EXPECT_EQ(game.scene().findComponent<MissionBehaviour>()->discribeMission, englishMission);
}

// "Открыть" is the Russian of both "Open" and "Unlock": the way back to
// English must not guess which one a locked cover said.
TEST(Settings, ALockedCoverSurvivesALanguageRoundTrip) {
  GameHarness game({.start = false});
  // With the first two cards open and the third marked by isOpenFirst, Card_3 shows its locked
  // cover, whose texts the test follows.
  game.store().setString(keys::kFirstGame, "yes");
  game.store().setString(keys::isOpen("Card_1"), "yes");
  game.store().setString(keys::isOpen("Card_2"), "yes");
  game.store().setString(keys::isOpenFirst("Card_3"), "yes");
  game.start();
  game.frames(2);
  ASSERT_TRUE(game.shown("Card_3/Cover"));
  // The number on Card_3's cover comes from the producer before it. Asserting 30 here makes a
  // change in the content fail at this line, before the literal texts below.
  const std::string needed = std::to_string(game.app().content().Producer(2).forOpenNext);
  ASSERT_EQ(needed, "30");
  EXPECT_EQ(game.text("Card_3/Cover_unlock"), "Unlock Garden Bed");
  EXPECT_EQ(game.text("Card_3/Cover_get"), "Get 30 Sprouts");

  game.manager().windows.OpenSettings();
  game.seconds(0.4);
  ASSERT_TRUE(game.tap("Language_russian"));
  EXPECT_EQ(game.text("Card_3/Cover_unlock"), "Открыть Грядку");
  EXPECT_EQ(game.text("Card_3/Cover_get"), "Нужно 30 Ростков");
  // Both lines must match their first English wording exactly, with "Unlock" and not "Open".
  ASSERT_TRUE(game.tap("Language_english"));
  EXPECT_EQ(game.text("Card_3/Cover_unlock"), "Unlock Garden Bed");
  EXPECT_EQ(game.text("Card_3/Cover_get"), "Get 30 Sprouts");
}

TEST(Settings, TheNotationIsToldToTheScreenAndChangesNoText) {
  GameHarness game;
  game.frames(2);
  // The device is told "letters" even though the store holds no choice yet.
  EXPECT_EQ(game.services().device.numberNotation(), "letters");
  EXPECT_EQ(game.store().getString(keys::kNotation), "") << "nothing is written until the player chooses";
  game.manager().windows.OpenSettings();
  game.seconds(0.4);
  // Taken before the tap to compare afterwards: the notation goes to the device, and the label's
  // own text stays as it was.
  const std::string comrades = game.text("All_comrades");
  ASSERT_TRUE(game.tap("Notation_scientific"));
  EXPECT_EQ(game.services().device.numberNotation(), "scientific");
  EXPECT_TRUE(marked(game, "Notation_scientific"));
  EXPECT_FALSE(marked(game, "Notation_letters"));
  EXPECT_EQ(game.text("All_comrades"), comrades);
  // After the restart the device must be told "scientific" again without a tap, which shows that
  // the choice was kept.
  game.restart();
  game.frames(1);
  EXPECT_EQ(game.services().device.numberNotation(), "scientific");
  EXPECT_TRUE(marked(game, "Notation_scientific"));
}

}  // namespace
}  // namespace tt::testing

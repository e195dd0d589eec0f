// The ten achievements: each running total against its threshold, every
// place that adds to a total, reported once, and those reached while signed
// out reported at the next sign-in.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/AdsFixture.h"
#include "comrades/Calling.h"
#include "lifecycle/GamesManager.h"
#include "presentation/GameServicesAccount.h"
#include "production/AchievementCounters.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;
using comrades::CallingMode;

// Plays the achievements through a full GameHarness and reads the outcome from the reports the
// game services received, which this helper turns into identifiers after checking that each
// carries a progress of 100. CountAchievement adds an amount to the stored running total of an
// element and reports when a threshold is reached; the handled mark under the achievement's
// identifier keeps later additions quiet. Tests write totals or marks straight into the store,
// then add, sign in or restart. Sign-in comes before the addition where a report is expected at
// once, since otherwise it only waits.
std::vector<std::string> reportedIds(GameHarness& game) {
  std::vector<std::string> ids;
  for (const auto& [id, progress] : game.services().gameServices.reports()) {
    EXPECT_EQ(progress, 100) << id;
    ids.push_back(id);
  }
  return ids;
}

// Looked up again on each call, so no reference to the component is held across a restart.
GameServicesAccount& account(GameHarness& game) {
  return *game.node("Settings").getComponent<GameServicesAccount>();
}

TEST(Achievements, EachTotalReportsItsAchievementOnceWhenItReachesTheThreshold) {
  struct Case {
    const char* name;  // the receiving element
    std::string key;   // its running total
    const char* below;
    const char* step;  // what takes `below` to the threshold exactly
    const char* id;
  };
  const Case cases[] = {
      {"potato_1", keys::achivPotato(1), "9M", "1M", "achievement_potato_1"},
      {"potato_2", keys::achivPotato(2), "9BB", "1BB", "achievement_potato_2"},
      {"potato_3", keys::achivPotato(3), "9FF", "1FF", "achievement_potato_3"},
      {"potato_4", keys::achivPotato(4), "9JJ", "1JJ", "achievement_potato_4"},
      {"potato_5", keys::achivPotato(5), "9NN", "1NN", "achievement_potato_5"},
      {"Card_19", std::string(keys::kAchivCard19), "9M", "1M", "achievement_card_19"},
      {"Card_31", std::string(keys::kAchivCard31), "9JJ", "1JJ", "achievement_card_31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case, so neither reports nor handled marks carry over from the case
    // before.
    GameHarness game;
    game.services().gameServices.setSignedIn(true);
    game.store().setString(c.key, c.below);
    // Falls just short in the M cases: 9M and 999K make 9.999M, under the 10M threshold.
    production::CountAchievement(game.manager().productionHost, game.store(), c.name, "999K");
    EXPECT_TRUE(game.services().gameServices.reports().empty()) << game.store().getString(c.key);
    // Puts the total back, because the addition above changed it. Now 9M and 1M make exactly 10M,
    // which shows that reaching the threshold is enough and passing it is not needed.
    game.store().setString(c.key, c.below);
    production::CountAchievement(game.manager().productionHost, game.store(), c.name, c.step);
    EXPECT_EQ(reportedIds(game), std::vector<std::string>{c.id});
    // The total is still past the threshold here, so only the handled mark prevents a second
    // report.
    production::CountAchievement(game.manager().productionHost, game.store(), c.name, c.step);
    EXPECT_EQ(game.services().gameServices.reports().size(), 1u);
    EXPECT_EQ(game.store().getInt(c.id), 1);
  }
}

TEST(Achievements, OtherElementsAndTheCounterWordsAddToNoTotal) {
  GameHarness game;
  // Near misses of the counted names: Card_18 sits beside Card_19, potato_6 is one past the last
  // biome, and All_potato_1 merely contains potato_1.
  for (const char* name : {"Card_18", "potato_6", "All_potato_1", "comrades", "OI"})
    production::CountAchievement(game.manager().productionHost, game.store(), name, "1XXX");
  // The default of "0" lets a total that was never written pass as well.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(game.store().getString(keys::achivPotato(k), "0"), "0");
  EXPECT_EQ(game.store().getString(keys::kAchivCard19, "0"), "0");
}

TEST(Achievements, TheFirstBiomeHasTwoThresholdsReportedInTurn) {
  GameHarness game;
  game.services().gameServices.setSignedIn(true);
  production::CountAchievement(game.manager().productionHost, game.store(), "potato_1", "10M");
  EXPECT_EQ(reportedIds(game), std::vector<std::string>{"achievement_potato_1"});
  // Still below the second threshold of 1XXX; the next 1WWW brings 999WWW to 1000WWW, which is
  // 1XXX.
  production::CountAchievement(game.manager().productionHost, game.store(), "potato_1", "999WWW");
  EXPECT_EQ(game.services().gameServices.reports().size(), 1u);
  production::CountAchievement(game.manager().productionHost, game.store(), "potato_1", "1WWW");
  EXPECT_EQ(reportedIds(game), (std::vector<std::string>{"achievement_potato_1", "achievement_potato_1_part_2"}));

  // One addition past both reports both, the lower first.
  GameHarness jump;
  jump.services().gameServices.setSignedIn(true);
  production::CountAchievement(jump.manager().productionHost, jump.store(), "potato_1", "2XXX");
  EXPECT_EQ(reportedIds(jump), (std::vector<std::string>{"achievement_potato_1", "achievement_potato_1_part_2"}));
}

// Each place outside the producers' cycle that adds to a total, with the
// total already at its threshold once the game stands where the place adds:
// the addition itself reports.
void RingingCall(GameHarness& game, CallingMode mode) {
  LoadVideo(game);
  game.seconds(90.1);
  // A failed ASSERT leaves only this helper, not the test that called it, so the test would go on
  // without the mode set.
  ASSERT_TRUE(game.manager().calls.call->Ringing());
  // Set once the phone rings, so the case decides what the call gives, whatever mode it held
  // before.
  game.manager().calls.state.call_mode = mode;
}

TEST(Achievements, CallsVideosPurchasesAndTheTickerReport) {
  struct Case {
    const char* what;
    std::string key;
    // The total stored just before `add`, already at the threshold, so an addition of any size
    // reports.
    const char* at;
    // Plain function pointers, so the lambdas in the table must not capture anything.
    void (*prepare)(GameHarness&);
    void (*add)(GameHarness&);
    // The identifiers in the order of their reports. The phone-call resources expect two, because
    // 1XXX is past the 10M threshold as well and neither was reported before.
    std::vector<std::string> ids;
  };
  const auto nothing = [](GameHarness&) {};
  // allObjects counts from 0, so index 18 is Card_19 and index 30 is Card_31.
  const Case cases[] = {
      {"phone-call resources", keys::achivPotato(1), "1XXX",
       [](GameHarness& g) { RingingCall(g, CallingMode::time_potato); },
       [](GameHarness& g) { ASSERT_TRUE(g.tap("Call")); },
       {"achievement_potato_1", "achievement_potato_1_part_2"}},
      {"phone-call comrades", std::string(keys::kAchivComrades), "10QQ",
       [](GameHarness& g) { RingingCall(g, CallingMode::time_comrades_2); },
       [](GameHarness& g) { ASSERT_TRUE(g.tap("Call")); }, {"achievement_comrades"}},
      {"video comrades", std::string(keys::kAchivComrades), "10QQ",
       [](GameHarness& g) {
         // The call has to be answered first; the video it offers is then watched in `add`.
         RingingCall(g, CallingMode::time_comrades);
         ASSERT_TRUE(g.tap("Call"));
       },
       [](GameHarness& g) {
         ASSERT_TRUE(g.tap("WatchAd_watch"));
         g.services().ads.finishShow(true);
       },
       {"achievement_comrades"}},
      {"comrade ticker", std::string(keys::kAchivComrades), "10QQ", nothing,
       [](GameHarness& g) { g.seconds(1.05); }, {"achievement_comrades"}},
      {"units bought of Card_19", std::string(keys::kAchivCard19), "10M", nothing,
       [](GameHarness& g) { g.manager().allObjects[18]->MoreObj("1"); }, {"achievement_card_19"}},
      {"units bought of Card_31", std::string(keys::kAchivCard31), "10JJ", nothing,
       [](GameHarness& g) { g.manager().allObjects[30]->MoreObj("1"); }, {"achievement_card_31"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game;
    game.services().gameServices.setSignedIn(true);
    c.prepare(game);
    ASSERT_TRUE(game.services().gameServices.reports().empty());
    // Written only after `prepare`: the ticker adds comrades within about a second, so a total at
    // 10QQ during the 90 second wait for the call would report too early and fail the check above.
    game.store().setString(c.key, c.at);
    c.add(game);
    EXPECT_EQ(reportedIds(game), c.ids);
  }
}

TEST(Achievements, ReachedSignedOutIsReportedAtTheNextSignInOnly) {
  GameHarness game;
  // Used again after game.restart(), so the harness has to keep the same services object through a
  // restart.
  auto& services = game.services().gameServices;
  game.manager().achievements.SetAchivement("achievement_comrades", 100);
  game.manager().achievements.SetAchivement("achievement_comrades", 100);
  EXPECT_TRUE(services.reports().empty());
  EXPECT_EQ(game.store().getInt("achievement_comrades"), 1);  // handled, as saves have always said

  // A sign-in the player declines reports nothing and keeps it waiting.
  services.setAcceptsSignIn(false);
  account(game).SignIn();
  EXPECT_EQ(game.store().getString(keys::kGoogleOnStart), "no");
  EXPECT_TRUE(services.reports().empty());

  // Kept across a restart, reported once at the sign-in.
  game.restart();
  // With "no" stored, the start does not sign the player in, so what waits stays unreported.
  game.frames(1);
  EXPECT_TRUE(services.reports().empty());
  services.setAcceptsSignIn(true);
  account(game).SignIn();
  EXPECT_EQ(game.store().getString(keys::kGoogleOnStart), "yes");
  EXPECT_EQ(reportedIds(game), std::vector<std::string>{"achievement_comrades"});
  // Signing out and in again runs the pending reports once more, and the cleared waiting mark
  // keeps the count at one.
  account(game).SignOut();
  account(game).SignIn();
  game.manager().achievements.SetAchivement("achievement_comrades", 100);
  EXPECT_EQ(services.reports().size(), 1u);
}

TEST(Achievements, ASignedInPlayerIsSignedInAgainAtStartAndGetsWhatWaited) {
  // Not started yet, because the saved state below has to be in the store before the game reads
  // it.
  GameHarness game({.start = false});
  game.store().setInt("achievement_level_100", 1);
  // Handled and waiting together are what reaching an achievement while signed out leaves in a
  // save.
  game.store().setInt(keys::achievementPending("achievement_level_100"), 1);
  game.store().setInt("achievement_card_31", 1);  // reported before: never again
  game.store().setString(keys::kGoogleOnStart, "yes");
  game.start();
  game.frames(1);
  EXPECT_TRUE(game.services().gameServices.signedIn());
  EXPECT_EQ(reportedIds(game), std::vector<std::string>{"achievement_level_100"});
  EXPECT_EQ(game.store().getInt(keys::achievementPending("achievement_level_100")), 0);
}

TEST(Achievements, TheSettingsButtonsSignInAndOut) {
  GameHarness game;
  // Reached while signed out, so the sign-in button below has something to report.
  game.manager().achievements.SetAchivement("achievement_card_19", 100);
  game.frames(2);
  game.manager().windows.OpenSettings();
  game.seconds(0.4);
  ASSERT_TRUE(game.shown("Button_google_in"));
  ASSERT_TRUE(game.tap("Button_google_in").ok);
  EXPECT_EQ(reportedIds(game), std::vector<std::string>{"achievement_card_19"});
  // Signing in swaps the buttons: the sign-in one goes and the achievements one appears. Signing
  // out reverses it.
  EXPECT_FALSE(game.node("Button_google_in").activeSelf());
  EXPECT_TRUE(game.node("Button_achievements").activeSelf());
  ASSERT_TRUE(game.tap("Button_achievements").ok);
  EXPECT_EQ(game.services().gameServices.listShown(), 1);
  ASSERT_TRUE(game.tap("Button_google_out").ok);
  EXPECT_FALSE(game.services().gameServices.signedIn());
  EXPECT_TRUE(game.node("Button_google_in").activeSelf());
  EXPECT_FALSE(game.node("Button_achievements").activeSelf());
}

TEST(Achievements, TheSavedGameRowOpensTheTransferWindow) {
  GameHarness game;
  game.frames(2);
  game.manager().windows.OpenSettings();
  game.seconds(0.4);
  ASSERT_TRUE(game.tap("Button_save_transfer").ok);
  EXPECT_EQ(game.services().saveTransfer.opened(), 1);
}

}  // namespace
}  // namespace tt::testing

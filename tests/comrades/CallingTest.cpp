// The phone call: when it rings, what kind it is, how it vibrates, and what
// answering it gives.

#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "comrades/Calling.h"
#include "production/ObjectBehaviour.h"
#include "numbers/ForConvertNumbers.h"
#include "state/Keys.h"
#include "state/TimeStamp.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;
using comrades::Calling;
using comrades::CallingMode;

// One row for Calling::Choose: the saved answers and the draw that go in, then the kind of call
// and the vibration expected back.
struct ChoiceCase {
  const char* name;
  const char* lastAds;
  const char* lastNoAds;
  const char* vibro;
  // Seconds since the stamp in lastAds; empty in the rows where lastAds is unset or blank, and
  // negative when the stamp lies ahead of the clock.
  std::optional<double> sinceAds;
  // The draw between the two kinds: in these rows 50 and below gives comrades, 51 and above OI or
  // potato.
  int r;
  CallingMode mode;
  bool vibrate;
};

class CallChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CallChoice, FollowsTheLastAnswers) {
  const ChoiceCase& c = GetParam();
  // 240 is the length in seconds of the gift window after an answered video offer: 239.9 still
  // gives a gift, 240.0 is an offer again.
  const Calling::Choice choice = Calling::Choose(c.lastAds, c.lastNoAds, c.vibro, c.sinceAds, 240, c.r);
  EXPECT_EQ(choice.mode, c.mode);
  EXPECT_EQ(choice.vibrate, c.vibrate);
}

// Only its being set matters here, because the elapsed time is passed separately: the same stamp
// serves for 300 s, 239 s and -5000 s.
constexpr const char* kStamp = "1/1/2024 12:00:00 PM";

INSTANTIATE_TEST_SUITE_P(
    Calls, CallChoice,
    ::testing::Values(
        ChoiceCase{"NeverAnsweredVibroUnset", "", "", "", std::nullopt, 50, CallingMode::time_comrades, false},
        ChoiceCase{"NeverAnsweredBlanks", " ", " ", "yes", std::nullopt, 51, CallingMode::time_oi, true},
        ChoiceCase{"AnsweredVibroUnsetVibrates", kStamp, "", "", 300.0, 0, CallingMode::time_comrades, true},
        ChoiceCase{"VibroNo", kStamp, "", "no", 300.0, 99, CallingMode::time_oi, false},
        ChoiceCase{"At239sAGift", kStamp, "", "yes", 239.9, 50, CallingMode::time_comrades_2, true},
        ChoiceCase{"At239sAResourceGift", kStamp, "", "yes", 239.0, 51, CallingMode::time_potato, true},
        ChoiceCase{"At240sAnOffer", kStamp, "", "yes", 240.0, 51, CallingMode::time_oi, true},
        // Only a gift was answered since: the video offer's time decides.
        ChoiceCase{"OnlyAGiftAnswered", "", kStamp, "yes", std::nullopt, 10, CallingMode::time_comrades, true},
        // The clock was set back after the answer: no endless gifts.
        ChoiceCase{"AnswerInTheFuture", kStamp, "", "yes", -5000.0, 60, CallingMode::time_oi, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calls, RingOnlyWhileAVideoIsLoaded) {
  GameHarness game;
  Calling& call = *game.manager().calls.call;
  game.seconds(95);
  EXPECT_FALSE(call.Ringing());
  LoadVideo(game);
  game.seconds(84.5);  // the second quiet wait ends at 180 s
  EXPECT_TRUE(call.Ringing());
  EXPECT_EQ(game.services().audio.playCount("ring"), 1u);
  EXPECT_TRUE(call._audio->playing());
  // Left unanswered, the call ends by itself and its sound must stop with it.
  game.seconds(30);
  EXPECT_FALSE(call.Ringing());
  EXPECT_FALSE(call._audio->playing());
  // Quiet for 90 s, then it rings again.
  game.seconds(89);
  // The checks at 89 s and 90.1 s lie on either side of the 90 s wait, so they also require that
  // the ring ended in about the last second of the 30 s above.
  EXPECT_FALSE(call.Ringing());
  game.seconds(1.1);
  EXPECT_TRUE(call.Ringing());
}

TEST(Calls, RingOnlyAfterTheIntroduction) {
  GameHarness game({.introduction = true});
  LoadVideo(game);
  game.seconds(121);
  EXPECT_FALSE(game.manager().calls.call->Ringing());
  // The condition is read again at each look, so finishing the introduction takes effect without a
  // restart.
  game.store().setString(keys::kLearnEnd, "yes");
  game.seconds(60);  // the next look, at 180 s
  EXPECT_TRUE(game.manager().calls.call->Ringing());
}

TEST(Calls, TheFirstCallVibratesOnlyWhenVibrationWasChosen) {
  for (const char* vibro : {"", "yes"}) {
    // A fresh game for each value, not yet started, so that the setting is in the store before the
    // start reads it.
    GameHarness game({.start = false});
    game.store().setString(keys::kVibro, vibro);
    game.start();
    LoadVideo(game);
    game.seconds(90);
    ASSERT_TRUE(game.manager().calls.call->Ringing());
    EXPECT_EQ(game.services().device.vibrations(), std::string_view(vibro) == "yes" ? 1 : 0) << vibro;
  }
}

TEST(Calls, AResourceGiftGoesToBiomeOneAtThirtyTimesTheOutputPerLevel) {
  GameHarness game({.start = false});
  game.store().setInt(keys::kLevelPlayer, 2);
  game.start();
  LoadVideo(game);
  game.seconds(90);
  // The kind is drawn at random when the call starts ringing, so it is overwritten after that to
  // make the answer take this branch.
  game.manager().calls.state.call_mode = CallingMode::time_potato;
  const std::string output = game.node("Card_1").getComponent<ObjectBehaviour>()->countObjInTime->text();
  const std::string before = game.text("All_potato_1");
  ASSERT_TRUE(game.tap("Call"));
  // Thirty times the saved level 2 makes the factor 60. Output and balance were read before the
  // tap, so the credit cannot change the expected sum.
  const std::string gift = ForConvertNumbers::ConvertNumbersFactor(output, "60");
  EXPECT_EQ(game.text("All_potato_1"), ForConvertNumbers::FormatMoney(before, gift));
  EXPECT_EQ(game.store().getString(keys::achivPotato(1)), ForConvertNumbers::FormatMoney("0", gift));
  // A gift stamps only its own key. The gift window counts from the video offer's stamp, so
  // accepting gifts does not prolong it.
  EXPECT_FALSE(state::isUnsetText(game.store().getString(keys::kLastCallNoAds)));
  EXPECT_TRUE(state::isUnsetText(game.store().getString(keys::kLastCallAds)));
  EXPECT_FALSE(game.manager().calls.call->Ringing());
}

TEST(Calls, AnsweringTwiceGivesOnce) {
  GameHarness game;
  LoadVideo(game);
  game.seconds(90);
  game.manager().calls.state.call_mode = CallingMode::time_comrades_2;
  ASSERT_TRUE(game.tap("Call"));
  const std::string once = game.text("All_comrades");
  // Goes straight to the handler, past the button: the first answer ended the ringing, so this one
  // must credit nothing.
  game.manager().OpenWatchAd();
  EXPECT_EQ(game.text("All_comrades"), once);
  EXPECT_EQ(game.store().getString(keys::kAchivComrades).empty(), false);
}

TEST(Calls, ACallThatDoesNotRingCannotBeAnswered) {
  GameHarness game;
  LoadVideo(game);
  game.manager().OpenWatchAd();
  // A scale of zero means the offer window stayed closed. The stamp must stay unset too, or the
  // next calls would turn into gifts.
  EXPECT_EQ(game.node("WatchAd").scale().x, 0);
  EXPECT_TRUE(state::isUnsetText(game.store().getString(keys::kLastCallAds)));
}

TEST(Calls, AnAnsweredOfferMakesTheNextCallsGiftsAcrossARestart) {
  GameHarness game;
  LoadVideo(game);
  game.seconds(90);
  game.manager().calls.state.call_mode = CallingMode::time_oi;
  ASSERT_TRUE(game.tap("Call"));
  // Closing the offer without watching the video still counts as answering it.
  ASSERT_TRUE(game.tap("WatchAd_close"));
  game.restart();
  LoadVideo(game);
  game.seconds(90);
  ASSERT_TRUE(game.manager().calls.call->Ringing());
  const CallingMode mode = game.manager().calls.state.call_mode;
  // About 90 s after the answer the call is inside the 240 s window; the draw is random, so either
  // gift kind is right.
  EXPECT_TRUE(mode == CallingMode::time_potato || mode == CallingMode::time_comrades_2);
}

TEST(Calls, ALevelPastTheOfferListIsOfferedItsLastEntry) {
  GameHarness game({.start = false});
  game.store().setInt(keys::kLevelPlayer, 100000);
  game.start();
  LoadVideo(game);
  game.seconds(90);
  game.manager().calls.state.call_mode = CallingMode::time_oi;
  ASSERT_TRUE(game.tap("Call"));
  // The level is far beyond the list's length, so the lookup has to stop at the last entry instead
  // of indexing past the end.
  EXPECT_EQ(game.text("WatchAd_amount"), game.manager().calls.dropOI.back());
}

}  // namespace
}  // namespace tt::testing

// The boost video: four hours of doubled production a video, counted from
// the first video's start, ended by its countdown; and the clocks that lie.

#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "chests/StackTime.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "state/TimeStamp.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

const std::string kTimer = keys::offerTimer(keys::kCommercial);
const std::string kStart = keys::offerTime(keys::kCommercial);

TEST(Boost, AVideoDoublesProductionForFourHoursThenEnds) {
  GameHarness game;
  StartBoostVideo(game);
  ASSERT_TRUE(game.services().ads.showing());
  EXPECT_EQ(game.store().getInt(keys::kPowerAds), 0);  // nothing before the reward
  game.services().ads.finishShow(true);
  EXPECT_EQ(game.store().getInt(keys::kPowerAds), 1);
  EXPECT_EQ(game.store().getInt(kTimer), 240);
  EXPECT_EQ(game.store().getString(keys::kCommercial), "yes");
  EXPECT_EQ(game.node("Card_1").getComponent<ObjectBehaviour>()->power, "x2");
  game.frames(2);
  EXPECT_EQ(game.text("Commercial_timer"), "03h 59m");
  EXPECT_EQ(game.text("Commercial_indicator"), "03h 59m");
  EXPECT_EQ(game.node("Button_ads").image()->colour(), Colour::white());

  game.frames(1439, 10);  // 3 h 59 m 50 s
  EXPECT_EQ(game.store().getInt(keys::kPowerAds), 1);
  EXPECT_EQ(game.text("Commercial_timer"), "00m");
  game.frames(2, 10);
  EXPECT_EQ(game.store().getString(keys::kCommercial), "no");
  EXPECT_EQ(game.store().getInt(keys::kPowerAds), 0);
  EXPECT_EQ(game.store().getInt(kTimer), 0);
  EXPECT_EQ(game.text("Commercial_timer"), "");
  EXPECT_EQ(game.node("Card_1").getComponent<ObjectBehaviour>()->power, "x1");
  EXPECT_EQ(game.node("Button_ads").image()->colour(), (Colour{0.5f, 0.5f, 0.5f, 1}));
}

TEST(Boost, ASecondVideoAddsFourHoursCountedFromTheFirstStart) {
  GameHarness game;
  StartBoostVideo(game);
  game.services().ads.finishShow(true);
  const std::string firstStart = game.store().getString(kStart);
  game.frames(360, 10);  // an hour
  StartBoostVideo(game);
  game.services().ads.finishShow(true);
  EXPECT_EQ(game.store().getInt(keys::kPowerAds), 1);
  EXPECT_EQ(game.store().getInt(kTimer), 480);
  EXPECT_EQ(game.store().getString(kStart), firstStart);
  game.frames(1);
  // 8 h less the hour and the few seconds of the second video.
  EXPECT_EQ(game.text("Commercial_timer"), "06h 59m");
}

TEST(Boost, TheWatchButtonWaitsThreeSecondsAndTakesNoSecondPress) {
  GameHarness game;
  LoadVideo(game);
  ASSERT_TRUE(game.tap("Button_ads"));
  ASSERT_TRUE(game.tap("Commercial_watch"));
  EXPECT_FALSE(game.node("Commercial_watch").button()->interactable());
  game.manager().adRewards.WatchPowerAds();  // a second press in the wait
  game.seconds(2.9);
  EXPECT_FALSE(game.services().ads.showing());
  game.seconds(0.2);
  EXPECT_TRUE(game.services().ads.showing());
  EXPECT_EQ(game.services().ads.shows(), 1);
  EXPECT_TRUE(game.node("Commercial_watch").button()->interactable());
}

TEST(Boost, AVideoGoneInTheWaitIsNotShownAndPaysNothing) {
  GameHarness game;
  LoadVideo(game);
  ASSERT_TRUE(game.tap("Button_ads"));
  ASSERT_TRUE(game.tap("Commercial_watch"));
  game.services().ads.unload();
  game.seconds(3.1);
  EXPECT_EQ(game.services().ads.shows(), 0);
  EXPECT_FALSE(game.manager().adRewards.pending().ads_power);
}

TEST(Boost, SurvivesARestartAndCountsTheTimeAway) {
  GameHarness game;
  StartBoostVideo(game);
  game.services().ads.finishShow(true);
  game.restartAfter(3600);
  game.frames(2);
  EXPECT_EQ(game.store().getInt(keys::kPowerAds), 1);
  EXPECT_EQ(game.text("Commercial_timer"), "02h 59m");
}

// The device clock moved while the game was closed.
struct LyingClockCase {
  const char* name;
  double startFromNow;  // seconds of the saved start after now (negative: before)
  int minutes;          // the boost's length
  bool running;         // still running after the first frames
  const char* shown;    // what the countdown shows then
};

class BoostClock : public ::testing::TestWithParam<LyingClockCase> {};

TEST_P(BoostClock, GivesTheSoundResult) {
  const LyingClockCase& c = GetParam();
  GameHarness game({.start = false});
  const auto now = game.services().clock.now();
  const auto start = state::fromCivilMilliseconds(state::toCivilMilliseconds(now) +
                                                  static_cast<std::int64_t>(c.startFromNow * 1000));
  game.store().setString(keys::kCommercial, "yes");
  game.store().setInt(kTimer, c.minutes);
  game.store().setInt(keys::kPowerAds, 1);
  game.store().setString(kStart, state::formatTimeStamp(start));
  game.start();
  game.frames(3);
  EXPECT_EQ(game.store().getString(keys::kCommercial), c.running ? "yes" : "no");
  EXPECT_EQ(game.store().getInt(keys::kPowerAds), c.running ? 1 : 0);
  EXPECT_EQ(game.text("Commercial_timer"), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Boost, BoostClock,
    ::testing::Values(
        // Set back a day after the start: the whole period, and no more.
        LyingClockCase{"StartInTheFuture", 86400, 240, true, "03h 59m"},
        LyingClockCase{"StartAnHourAgo", -3600, 240, true, "02h 59m"},
        // Passed a thousand times over: ends once.
        LyingClockCase{"PassedManyTimesOver", -240.0 * 60 * 1000, 240, false, ""},
        LyingClockCase{"JustPassed", -240.0 * 60 - 1, 240, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Boost, AVideoRewardedAfterALongTimeAwayStartsAFreshBoost) {
  // The first boost ran out while the game was away in the second video;
  // its reward comes before the countdown's next frame and must not be
  // swallowed by the old boost's end.
  GameHarness game;
  StartBoostVideo(game);
  game.services().ads.finishShow(true);
  StartBoostVideo(game);
  game.away(10 * 86400);
  game.services().ads.finishShow(true);
  EXPECT_EQ(game.store().getInt(kTimer), 240);
  EXPECT_EQ(game.store().getString(kStart), state::formatTimeStamp(game.services().clock.now()));
  game.frames(2);
  EXPECT_EQ(game.store().getString(keys::kCommercial), "yes");
  EXPECT_EQ(game.store().getInt(keys::kPowerAds), 1);
  EXPECT_EQ(game.text("Commercial_timer"), "03h 59m");
}

TEST(Boost, AVideoOverABoostWhoseStartCannotBeReadStartsAFreshOne) {
  // Such a boost could never end; the new video's hours start now.
  GameHarness game({.start = false});
  game.store().setString(keys::kCommercial, "yes");
  game.store().setInt(kTimer, 240);
  game.store().setInt(keys::kPowerAds, 1);
  game.store().setString(kStart, "damaged");
  game.start();
  StartBoostVideo(game);
  game.services().ads.finishShow(true);
  EXPECT_EQ(game.store().getInt(kTimer), 240);
  EXPECT_EQ(game.store().getString(kStart), state::formatTimeStamp(game.services().clock.now()));
  game.frames(2);
  EXPECT_EQ(game.text("Commercial_timer"), "03h 59m");
}

TEST(Boost, AClockSetBackMidGameChangesNothingWhileItRuns) {
  GameHarness game;
  StartBoostVideo(game);
  game.services().ads.finishShow(true);
  game.frames(360, 10);
  game.services().clock.setNow(state::LocalDateTime{2023, 6, 1, 12, 0, 0, 0});
  game.frames(2);
  EXPECT_EQ(game.text("Commercial_timer"), "02h 59m");
}

}  // namespace
}  // namespace tt::testing

// The countdown's rules apart from any scene: its text and the remaining
// time a saved start gives when the clock tells the truth and when it lies;
// then one countdown on a scene, whose label must follow every minute, a
// language switch and a jump of its remaining time.

#include <gtest/gtest.h>

#include <cmath>

#include "chests/StackTime.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"
#include "state/TimeStamp.h"

namespace tt::testing {
namespace {

using chests::StackTime;

struct TextCase {
  double seconds;
  const char* text;
};

class CountdownText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CountdownText, ShowsHoursAndMinutes) {
  EXPECT_EQ(StackTime::RemainingText(GetParam().seconds, "h", "m"), GetParam().text);
}

// The texts cut the time down rather than round it: 3599.999 s still reads 59m and 7199.9995 s
// reads 01h 59m. The hour part appears from 3600 s on and both numbers are padded to two digits,
// so 3725 s (1 h, 2 min, 5 s) gives 01h 02m while 600 s gives 10m.
INSTANTIATE_TEST_SUITE_P(StackTime, CountdownText,
                         ::testing::Values(TextCase{3725, "01h 02m"}, TextCase{59.5, "00m"},
                                           TextCase{3599.999, "59m"}, TextCase{7199.9995, "01h 59m"},
                                           TextCase{14400, "04h 00m"}, TextCase{36000, "10h 00m"},
                                           TextCase{600, "10m"}, TextCase{0.01, "00m"}));

struct RemainingCase {
  const char* name;
  double elapsed;  // seconds from the saved start to now (negative: the start lies ahead)
  double left;
};

class CountdownRemaining : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(CountdownRemaining, NeverMoreThanThePeriod) {
  const state::LocalDateTime now{2024, 6, 1, 12, 0, 0, 0};
  // The start is worked back from now in whole milliseconds: 3600 s before noon is 11:00. A
  // negative elapsed time moves it ahead of now.
  const auto start = state::fromCivilMilliseconds(state::toCivilMilliseconds(now) -
                                                  static_cast<std::int64_t>(GetParam().elapsed * 1000));
  const auto left = StackTime::RemainingSeconds(14400, state::formatTimeStamp(start), now);
  ASSERT_TRUE(left);
  EXPECT_DOUBLE_EQ(*left, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(StackTime, CountdownRemaining,
                         ::testing::Values(RemainingCase{"JustStarted", 0, 14400},
                                           RemainingCase{"AnHourIn", 3600, 10800},
                                           RemainingCase{"Over", 14400, 0},
                                           RemainingCase{"OverManyTimes", 14400.0 * 500, 0},
                                           RemainingCase{"StartInTheFuture", -86400, 14400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StackTime, AnUnreadableStartGivesNothing) {
  const state::LocalDateTime now{2024, 6, 1, 12, 0, 0, 0};
  // Empty, blank, another date layout and a month 13 each give an empty result, not a zero or a
  // full countdown.
  for (const char* start : {"", " ", "2024-06-01 12:00", "13/1/2024 1:00:00 PM"})
    EXPECT_FALSE(StackTime::RemainingSeconds(14400, start, now)) << start;
}

class NoBonuses : public chests::CountdownHost {
 public:
  void RecomputeProducerBonuses() override {}
};

// The card offers' countdown of four hours, started so that `kFirstLeft`
// seconds are left when it is first shown, counted down in half seconds.
class CountdownOnScreen : public ::testing::Test {
 protected:
  static constexpr double kFirstLeft = 3661;
  static constexpr float kStep = 0.5f;
  const std::string offer{state::keys::kCardFree};

  HeadlessServices headless;
  NoBonuses host;
  Scene scene{headless.services};
  Node* node = nullptr;
  StackTime* timer = nullptr;

  void SetUp() override {
    ASSERT_TRUE(headless.localisation.addTable("English", R"({"Localization.hour": "h", "Localization.min": "m"})"));
    ASSERT_TRUE(headless.localisation.addTable("Russian", R"({"Localization.hour": "ч", "Localization.min": "м"})"));
    state::Store& store = headless.store;
    const state::LocalDateTime now = headless.clock.now();
    const auto elapsedMs = static_cast<std::int64_t>((14400 - kFirstLeft) * 1000);
    store.setString(offer, "yes");
    store.setInt(state::keys::offerTimer(offer), 240);
    store.setString(state::keys::offerTime(offer),
                    state::formatTimeStamp(state::fromCivilMilliseconds(state::toCivilMilliseconds(now) - elapsedMs)));
    scene.load([&](Scene& s) {
      node = &s.createNode(offer);
      timer = &node->addComponent<StackTime>(host, offer);
      timer->timeText = &node->addLabel();
    });
  }

  std::string shown() const { return timer->timeText->text(); }
  // Frames until `left` seconds remain (a whole number of steps away).
  void countDownTo(double left) {
    const auto steps = static_cast<int>(std::lround((timer->tempTime - left) / kStep));
    for (int i = 0; i < steps; ++i) scene.frame(kStep);
    ASSERT_DOUBLE_EQ(timer->tempTime, left);
  }
};

TEST_F(CountdownOnScreen, FollowsEveryMinuteAcrossTheHourAndToTheLastMinute) {
  struct Moment {
    double left;
    const char* text;
  };
  for (const Moment m : {Moment{3660.5, "01h 01m"}, Moment{3659.5, "01h 00m"}, Moment{3600.5, "01h 00m"},
                         Moment{3599.5, "59m"}, Moment{3540.5, "59m"}, Moment{3539.5, "58m"},
                         Moment{60.5, "01m"}, Moment{59.5, "00m"}, Moment{0.5, "00m"}}) {
    countDownTo(m.left);
    EXPECT_EQ(shown(), m.text) << m.left << " s left";
  }
  scene.frame(kStep);
  EXPECT_EQ(shown(), "") << "the period ended";
  EXPECT_EQ(headless.store.getString(offer), "no");
}

TEST_F(CountdownOnScreen, ALanguageSwitchShowsAtTheNextFrameWithinTheSameMinute) {
  countDownTo(3630);
  ASSERT_EQ(shown(), "01h 00m");
  ASSERT_TRUE(headless.localisation.setLanguage("Russian"));
  scene.frame(kStep);
  EXPECT_EQ(shown(), "01ч 00м");
  ASSERT_TRUE(headless.localisation.setLanguage("English"));
  scene.frame(kStep);
  EXPECT_EQ(shown(), "01h 00m");
}

// A resume or a second boost reads the remaining time again: it may jump
// down or up by less than a minute's worth of frames and still cross one.
TEST_F(CountdownOnScreen, AJumpOfTheRemainingTimeShowsAtTheNextFrame) {
  countDownTo(3600.5);
  ASSERT_EQ(shown(), "01h 00m");
  headless.clock.advance(1);  // a second away: across the hour
  ASSERT_TRUE(timer->Recompute());
  scene.frame(kStep);
  EXPECT_EQ(shown(), "59m");
  headless.store.setInt(state::keys::offerTimer(offer), 241);  // one minute more
  ASSERT_TRUE(timer->Recompute());
  scene.frame(kStep);
  EXPECT_EQ(shown(), "01h 00m");
  headless.clock.advance(1800);
  ASSERT_TRUE(timer->Recompute());
  scene.frame(kStep);
  EXPECT_EQ(shown(), "30m");
}

TEST_F(CountdownOnScreen, ShownAgainItWritesItsTextAgainWithinTheSameMinute) {
  countDownTo(3630);
  node->setActive(false);
  node->setActive(true);
  ASSERT_EQ(shown(), "") << "showing clears the label";
  scene.frame(kStep);
  EXPECT_EQ(shown(), "01h 00m");
}

}  // namespace
}  // namespace tt::testing

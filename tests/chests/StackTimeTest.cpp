// The countdown's rules apart from any scene: its text and the remaining
// time a saved start gives when the clock tells the truth and when it lies.

#include <gtest/gtest.h>

#include "chests/StackTime.h"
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
  for (const char* start : {"", " ", "2024-06-01 12:00", "13/1/2024 1:00:00 PM"})
    EXPECT_FALSE(StackTime::RemainingSeconds(14400, start, now)) << start;
}

}  // namespace
}  // namespace tt::testing

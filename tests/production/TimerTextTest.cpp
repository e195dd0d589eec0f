// The cycle timer text: seconds alone below a minute, rounding halves to even,
// and the caps that keep a rounded-up 60 from showing.

#include <gtest/gtest.h>

#include <cmath>

#include <ostream>

#include "production/TimerText.h"

namespace tt::production {
namespace {

struct TimerCase {
  float timeLeft;
  const char* text;
};
std::ostream& operator<<(std::ostream& out, const TimerCase& c) { return out << c.timeLeft; }


class TimerTextTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTextTest, ShowsTheTimeLeft) {
  EXPECT_EQ(TimerText(ReadTimer(GetParam().timeLeft)), GetParam().text) << GetParam().timeLeft;
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerTextTest,
                         ::testing::Values(TimerCase{10, "10s"}, TimerCase{9.4f, "9s"}, TimerCase{0, "0s"},
                                           TimerCase{0.4f, "0s"},
                                           TimerCase{8.5f, "8s"},     // half to even: down
                                           TimerCase{9.5f, "10s"},    // half to even: up
                                           TimerCase{59.7f, "59s"},   // 60 seconds show as 59
                                           TimerCase{60, "1m00s"},
                                           TimerCase{65, "1m05s"},    // two-digit seconds
                                           TimerCase{130, "2m10s"},
                                           TimerCase{3599.8f, "59m59s"},
                                           TimerCase{3600, "59m00s"},  // 60 minutes show as 59
                                           TimerCase{3725, "62m05s"}));

// Just above the guard the timer reads the same, from every time of the
// reading's stretch; a little below it, it reads less.
TEST(TimerGuardTest, HoldsFromJustAboveItsGuardToTheTopOfTheReading) {
  for (const float readAt : {0.3f, 0.5f, 1.49f, 8.5f, 9.5f, 59.7f, 60.0f, 60.2f, 65.0f, 119.9f, 130.0f, 3539.6f}) {
    const TimerReading reading = ReadTimer(readAt);
    const float guard = SameReadingAbove(reading);
    // A tie (9.5 s reads 10) lies just below its own guard: it is read.
    ASSERT_LT(guard, readAt + 0.011f) << readAt;
    EXPECT_EQ(ReadTimer(std::nextafterf(guard, 1e9f)), reading) << readAt;
    if (guard > 0.02f) EXPECT_FALSE(ReadTimer(guard - 0.02f) == reading) << readAt;
  }
  // From 59 minutes the reading is capped, so every time is read.
  EXPECT_TRUE(std::isinf(SameReadingAbove(ReadTimer(3540.0f))));
  EXPECT_TRUE(std::isinf(SameReadingAbove(ReadTimer(3725.0f))));
}

}  // namespace
}  // namespace tt::production

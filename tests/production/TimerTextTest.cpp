// The cycle timer text: seconds alone below a minute, rounding halves to even,
// and the caps that keep a rounded-up 60 from showing.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tt::production

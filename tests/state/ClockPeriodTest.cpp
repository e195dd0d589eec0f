// A period against a device clock set back or forward: what is left of it.

#include "state/ClockPeriod.h"

#include <gtest/gtest.h>

#include <string>

namespace tt::state {
namespace {

TEST(ClockPeriod, NeverMoreThanOnePeriodLeftAndAFarClockEndsItOnce) {
  struct Case {
    const char* what;
    double elapsed;
    double left;
  };
  constexpr double kLength = 14400;
  for (const Case& c : {Case{"just started", 0, kLength}, Case{"an hour in", 3600, 10800},
                        Case{"a second before the end", kLength - 1, 1}, Case{"at the end", kLength, 0},
                        Case{"forward a year", 365 * 86400.0, 0},
                        Case{"forward to 9999", 250000000000.0, 0},
                        Case{"half a second behind", -0.5, kLength}, Case{"a day behind", -86400, kLength},
                        Case{"behind from 9999", -250000000000.0, kLength}}) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(PeriodLeft(c.elapsed, kLength), c.left);
  }
}

// A clock trip into the past and back (or a start written while the clock was
// ahead) finds the period where it was: what is left is read from the same
// start, never from the moment the clock was seen behind it.
TEST(ClockPeriod, AClockTripLeavesTheSamePeriodFromTheSameStart) {
  const LocalDateTime start{2027, 1, 3, 12, 0, 0, 0};
  const std::string saved = formatTimeStamp(start);
  auto at = [&](double seconds) {
    return fromCivilMilliseconds(toCivilMilliseconds(start) + static_cast<std::int64_t>(seconds * 1000));
  };
  struct Case {
    const char* what;
    LocalDateTime now;
    double left;
  };
  for (const Case& c : {Case{"a day back", at(-86400), 14400}, Case{"back in 1970", LocalDateTime{}, 14400},
                        Case{"right again an hour on", at(3600), 10800},
                        Case{"right again at the old end", at(14400), 0},
                        Case{"in 2038", LocalDateTime{2038, 1, 19, 3, 14, 8, 0}, 0},
                        Case{"in 9999", LocalDateTime{9999, 12, 31, 23, 59, 59, 0}, 0}}) {
    SCOPED_TRACE(c.what);
    const auto left = PeriodLeft(saved, 14400, c.now);
    ASSERT_TRUE(left);
    EXPECT_DOUBLE_EQ(*left, c.left);
  }
  for (const char* unreadable : {"", " ", "2027-01-03 12:00", "13/1/2027 1:00:00 PM"})
    EXPECT_FALSE(PeriodLeft(unreadable, 14400, start)) << unreadable;
}

}  // namespace
}  // namespace tt::state

/*
 * Checks the text form of a LocalDateTime, the time between two of them, and their conversion to
 * milliseconds counted from 1970. Formatting and parsing must undo each other to the second, and
 * the parser refuses near misses of the written form, such as padded months or a missing AM/PM.
 * secondsSince joins the two halves: it reads a stamp and measures from it to a given time, with
 * no result when the text does not parse.
 */
#include "state/TimeStamp.h"

#include <gtest/gtest.h>

#include <string>

namespace tt::state {
namespace {

LocalDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0) { return {y, mo, d, h, mi, s, ms}; }

TEST(TimeStamp, WrittenAtAfternoonReadsBackAndGivesAMinuteLater) {
  const LocalDateTime written = at(2024, 12, 17, 15, 57, 0, 430);
  const std::string text = formatTimeStamp(written);
  EXPECT_EQ(text, "12/17/2024 3:57:00 PM");

  auto back = parseTimeStamp(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, at(2024, 12, 17, 15, 57, 0));  // to the second; the fraction is not written

  // The stamp reads as 15:57:00, so the answer is exactly 60. Measured from the original time with
  // its 430 ms it would be 59.57.
  auto elapsed = secondsSince(text, at(2024, 12, 17, 15, 58, 0));
  ASSERT_TRUE(elapsed.has_value());
  EXPECT_DOUBLE_EQ(*elapsed, 60.0);
}

// A 12-hour clock has no hour 0: hours 0 and 12 both print as 12, and 13 prints as 1, with AM or
// PM telling them apart. Each row is run in both directions.
TEST(TimeStamp, TwelveOClockIsMidnightInTheMorningAndNoonInTheAfternoon) {
  struct Case {
    LocalDateTime time;
    const char* text;
  };
  // Rows sit on the edges of the half days. The year is padded to four digits, as 0999 shows,
  // while month, day and hour are not padded.
  const Case cases[] = {
      {at(2024, 1, 1, 0, 0, 0), "1/1/2024 12:00:00 AM"},     {at(2024, 1, 1, 0, 59, 59), "1/1/2024 12:59:59 AM"},
      {at(2024, 1, 1, 1, 0, 0), "1/1/2024 1:00:00 AM"},      {at(2024, 1, 1, 11, 59, 59), "1/1/2024 11:59:59 AM"},
      {at(2024, 1, 1, 12, 0, 0), "1/1/2024 12:00:00 PM"},    {at(2024, 1, 1, 12, 30, 5), "1/1/2024 12:30:05 PM"},
      {at(2024, 1, 1, 13, 0, 0), "1/1/2024 1:00:00 PM"},     {at(2024, 1, 1, 23, 59, 59), "1/1/2024 11:59:59 PM"},
      {at(2024, 2, 29, 10, 5, 9), "2/29/2024 10:05:09 AM"},  {at(999, 10, 10, 10, 10, 10), "10/10/0999 10:10:10 AM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatTimeStamp(c.time), c.text);
    auto parsed = parseTimeStamp(c.text);
    // Must stop the test here, since reading an empty optional on the next line would be
    // undefined.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.time) << c.text;
  }
}

TEST(TimeStamp, RejectsEveryOtherForm) {
  const char* rejected[] = {
      "",
      " ",
      "12/17/2024",
      "01/17/2024 3:57:00 PM",   // leading zero in the month
      "12/07/2024 3:57:00 PM",   // ... in the day
      "12/17/2024 03:57:00 PM",  // ... in the hour
      "12/17/24 3:57:00 PM",     // two-digit year
      "12/17/02024 3:57:00 PM",
      "12/17/0000 3:57:00 PM",   // no year 0
      "12/17/2024 15:57:00",     // 24-hour clock
      "12/17/2024 15:57:00 PM",
      "12/17/2024 0:57:00 AM",   // hour 0
      "12/17/2024 13:57:00 AM",
      "12/17/2024 3:57:00",      // no AM/PM
      "12/17/2024 3:57:00 pm",
      "12/17/2024 3:57:00 P.M.",
      "12/17/2024 3:57:00PM",
      "12/17/2024 3:57:00 PMx",  // trailing junk
      "12/17/2024 3:57:00 PM ",
      " 12/17/2024 3:57:00 PM",
      "12/17/2024  3:57:00 PM",
      "12/17/2024 3:57 PM",      // no seconds
      "12/17/2024 3:5:00 PM",    // one-digit minutes
      "12/17/2024 3:57:0 PM",
      "12/17/2024 3:570:00 PM",
      "12/17/2024 3:60:00 PM",   // out of range
      "12/17/2024 3:57:60 PM",
      "0/17/2024 3:57:00 PM",
      "13/17/2024 3:57:00 PM",
      "12/0/2024 3:57:00 PM",
      "12/32/2024 3:57:00 PM",
      "2/30/2024 3:57:00 PM",    // no such day
      "2/29/2023 3:57:00 PM",    // not a leap year
      "2/29/1900 3:57:00 PM",
      "4/31/2024 3:57:00 PM",
      "12-17-2024 3:57:00 PM",
      "2024/12/17 3:57:00 PM",
      "+1/17/2024 3:57:00 PM",
      "12/17/2024 3:57:00 \xE2\x80\xAFPM",  // narrow no-break space
  };
  // The quotes in the message make leading and trailing blanks visible when a row fails.
  for (const char* text : rejected) EXPECT_FALSE(parseTimeStamp(text).has_value()) << '"' << text << '"';
  // A blank stamp gives no value instead of 0, so it cannot be taken for a stamp made just now.
  EXPECT_FALSE(secondsSince(" ", at(2024, 1, 1, 0, 0, 0)).has_value());
}

TEST(TimeStamp, ElapsedSecondsCountCalendarDaysAndFractionsAndMayBeNegative) {
  // One hour is left of February 28, then comes the whole leap day, then one hour of March 1: 3600
  // + 86400 + 3600 = 93600.
  EXPECT_DOUBLE_EQ(elapsedSeconds(at(2024, 2, 28, 23, 0, 0), at(2024, 3, 1, 1, 0, 0)), 2 * 3600 + 86400);
  EXPECT_DOUBLE_EQ(elapsedSeconds(at(2023, 12, 31, 23, 59, 59), at(2024, 1, 1, 0, 0, 0, 250)), 1.25);
  // The start comes first; an end before it gives a negative span and is not raised to 0.
  EXPECT_DOUBLE_EQ(elapsedSeconds(at(2024, 12, 17, 15, 58, 0), at(2024, 12, 17, 15, 57, 0)), -60.0);
  // 1900 is no leap year, 2000 is.
  EXPECT_DOUBLE_EQ(elapsedSeconds(at(1900, 1, 1, 0, 0, 0), at(2000, 1, 1, 0, 0, 0)), 36524.0 * 86400);
  // A century has 100 * 365 = 36500 days plus its leap days: 24 in the span above (1904 to 1996),
  // 25 here because 2000 itself counts.
  EXPECT_DOUBLE_EQ(elapsedSeconds(at(2000, 1, 1, 0, 0, 0), at(2100, 1, 1, 0, 0, 0)), 36525.0 * 86400);
}

TEST(TimeStamp, CivilMillisecondsRoundTrip) {
  // Covers both sides of 1970, a leap day, and years 1 and 9999. Before 1970 the count is
  // negative, so splitting it into days must round down, not toward zero, to find the right date.
  const LocalDateTime samples[] = {at(1970, 1, 1, 0, 0, 0),       at(1969, 12, 31, 23, 59, 59, 999),
                                   at(1, 1, 1, 0, 0, 0),          at(9999, 12, 31, 23, 59, 59, 999),
                                   at(2024, 2, 29, 12, 0, 0, 1),  at(1600, 3, 1, 6, 7, 8, 9)};
  for (const LocalDateTime& t : samples) {
    EXPECT_TRUE(isValid(t));
    EXPECT_EQ(fromCivilMilliseconds(toCivilMilliseconds(t)), t);
  }
  // One day is 86'400'000 ms; one second and 5 ms more make 86'401'005.
  EXPECT_EQ(toCivilMilliseconds(at(1970, 1, 2, 0, 0, 1, 5)), 86'401'005);
  EXPECT_EQ(toCivilMilliseconds(at(1969, 12, 31, 23, 59, 59, 999)), -1);
}

}  // namespace
}  // namespace tt::state

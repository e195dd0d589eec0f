/*
 * Turns local date-times into a text or a millisecond count since 1970, and back. Parsing walks
 * the text once, with readNumber and expect moving one shared position forward, and isValid judges
 * the assembled fields last. Differences are taken between two millisecond counts, so month
 * lengths and leap days are settled in the day conversion alone. Nothing is kept between calls.
 */
#include "state/TimeStamp.h"

#include <fmt/format.h>

namespace tt::state {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

constexpr bool isLeapYear(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1 to 12, since it indexes the table directly; isValid tests the month before it
// calls this.
constexpr int daysInMonth(std::int64_t y, int m) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil), written out because the calendar types of <chrono> are
// missing from the web build's library.
constexpr std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day at the very end: January and February
  // belong to the year before.
  y -= m <= 2;
  // Integer division rounds toward zero, so a negative year is shifted first to round down: -1
  // becomes -400 / 400 = -1, leaving yoe at 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Days since 1 March: 1 March itself gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

struct CivilDate {
  std::int64_t year;
  int month;
  int day;
};

constexpr CivilDate civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // The last term keeps the final day of an era in year 399: 146096 - 100 + 4 - 1 = 145999, just
  // under 400 * 365.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

static_assert(daysFromCivil(1970, 1, 1) == 0);
static_assert(daysFromCivil(2000, 3, 1) == 11017);
static_assert(civilFromDays(11017).month == 3);

// Reads an unsigned decimal of `min`..`max` digits at text[pos]; the first
// digit may be '0' only when `zeroPadded` (fixed-width fields).
std::optional<int> readNumber(std::string_view text, std::size_t& pos, std::size_t minDigits,
                              std::size_t maxDigits, bool zeroPadded) {
  std::size_t start = pos;
  int value = 0;
  while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  const std::size_t digits = pos - start;
  if (digits < minDigits) return std::nullopt;
  // A further digit means the field is too long.
  if (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') return std::nullopt;
  // Reading text[start] needs at least one digit, so minDigits must not be 0.
  if (!zeroPadded && text[start] == '0') return std::nullopt;
  return value;
}

// A mismatch leaves `pos` alone, so the caller can try "AM" and then "PM" at the same place.
bool expect(std::string_view text, std::size_t& pos, std::string_view literal) {
  if (text.substr(pos, literal.size()) != literal) return false;
  pos += literal.size();
  return true;
}

}  // namespace

bool isValid(const LocalDateTime& t) {
  return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= daysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
         t.minute <= 59 && t.second >= 0 && t.second <= 59 && t.millisecond >= 0 && t.millisecond <= 999;
}

std::string formatTimeStamp(const LocalDateTime& t) {
  // Hours 0 and 12 both print as 12; 15 prints as 3.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", t.month, t.day, t.year, hour12, t.minute, t.second,
                     t.hour < 12 ? "AM" : "PM");
}

std::optional<LocalDateTime> parseTimeStamp(std::string_view text) {
  std::size_t pos = 0;
  LocalDateTime t;
  auto month = readNumber(text, pos, 1, 2, false);
  if (!month || !expect(text, pos, "/")) return std::nullopt;
  auto day = readNumber(text, pos, 1, 2, false);
  if (!day || !expect(text, pos, "/")) return std::nullopt;
  auto year = readNumber(text, pos, 4, 4, true);
  if (!year || !expect(text, pos, " ")) return std::nullopt;
  auto hour = readNumber(text, pos, 1, 2, false);
  if (!hour || !expect(text, pos, ":")) return std::nullopt;
  auto minute = readNumber(text, pos, 2, 2, true);
  if (!minute || !expect(text, pos, ":")) return std::nullopt;
  auto second = readNumber(text, pos, 2, 2, true);
  if (!second || !expect(text, pos, " ")) return std::nullopt;
  bool pm;
  if (expect(text, pos, "AM")) {
    pm = false;
  } else if (expect(text, pos, "PM")) {
    pm = true;
  } else {
    return std::nullopt;
  }
  // The hour is checked before it is folded, because 13 % 12 would otherwise pass as 1.
  if (pos != text.size() || *hour < 1 || *hour > 12) return std::nullopt;

  t.year = *year;
  t.month = *month;
  t.day = *day;
  // 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
  t.hour = *hour % 12 + (pm ? 12 : 0);
  t.minute = *minute;
  t.second = *second;
  // Catches what the digit counts let through, such as 2/30, minute 75 or year 0000.
  if (!isValid(t)) return std::nullopt;
  return t;
}

std::int64_t toCivilMilliseconds(const LocalDateTime& t) {
  const std::int64_t days = daysFromCivil(t.year, t.month, t.day);
  const std::int64_t msOfDay =
      ((std::int64_t{t.hour} * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
  return days * kMsPerDay + msOfDay;
}

LocalDateTime fromCivilMilliseconds(std::int64_t ms) {
  std::int64_t days = ms / kMsPerDay;
  std::int64_t rest = ms % kMsPerDay;
  // Moments before 1970 need rounding down: -1 ms becomes day -1 with 86399999 ms left, which is
  // 1969-12-31 23:59:59.999.
  if (rest < 0) {
    rest += kMsPerDay;
    --days;
  }
  const CivilDate date = civilFromDays(days);
  LocalDateTime t;
  t.year = static_cast<int>(date.year);
  t.month = date.month;
  t.day = date.day;
  t.millisecond = static_cast<int>(rest % 1000);
  rest /= 1000;
  t.second = static_cast<int>(rest % 60);
  rest /= 60;
  t.minute = static_cast<int>(rest % 60);
  t.hour = static_cast<int>(rest / 60);
  return t;
}

double elapsedSeconds(const LocalDateTime& since, const LocalDateTime& now) {
  return static_cast<double>(toCivilMilliseconds(now) - toCivilMilliseconds(since)) / 1000.0;
}

// The text has no milliseconds, so a stamp written at .900 and read at that same moment gives 0.9,
// not 0.
std::optional<double> secondsSince(std::string_view stamp, const LocalDateTime& now) {
  auto since = parseTimeStamp(stamp);
  if (!since) return std::nullopt;
  return elapsedSeconds(*since, now);
}

}  // namespace tt::state

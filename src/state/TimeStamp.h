#pragma once
// Local civil date-times and their saved text form, the en-US general form
// "12/17/2024 3:57:00 PM". The time zone is not this layer's business: the
// engine's clock hands in local wall-clock values and differences are taken
// on the civil calendar, as the saved texts carry no zone either.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tt::state {

// A local wall-clock reading. Fields are plain numbers (month 1-12, day
// 1-31, hour 0-23); isValid() says whether they name a real moment.
struct LocalDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// Years 1-9999, a real calendar day, 00:00:00.000 to 23:59:59.999.
bool isValid(const LocalDateTime& t);

// "M/D/YYYY h:mm:ss AM|PM"; the milliseconds are dropped. Meant for valid
// values; years outside 1-9999 give a text that parseTimeStamp rejects.
std::string formatTimeStamp(const LocalDateTime& t);

// The exact form formatTimeStamp writes and nothing else: no leading zeros in
// month, day or hour, two-digit minutes and seconds, four-digit year, single
// blanks, "AM"/"PM" in capitals, a real calendar day (12 AM is midnight, 12 PM
// noon). Anything else gives nullopt and the caller skips its step.
std::optional<LocalDateTime> parseTimeStamp(std::string_view text);

// Milliseconds since 1970-01-01 00:00:00.000 on the same local clock, and
// back; the two round-trip for valid values and any count in years 1-9999.
std::int64_t toCivilMilliseconds(const LocalDateTime& t);
LocalDateTime fromCivilMilliseconds(std::int64_t ms);

// now minus since, in seconds with the fraction; negative when `since` lies
// after `now`.
double elapsedSeconds(const LocalDateTime& since, const LocalDateTime& now);

// Seconds from a saved time stamp to `now`, or nullopt when the text is not a
// time stamp (never written, a blank, damaged).
std::optional<double> secondsSince(std::string_view stamp, const LocalDateTime& now);

}  // namespace tt::state

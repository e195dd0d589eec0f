#pragma once
// When the reminders fire after the game is left: the return reminders (one
// after about half a day, then one a day for a month, placed by the hour of
// leaving), and the rules that turn a wait in seconds into a reminder's
// whole hours.

#include <optional>
#include <vector>

namespace tt {

struct ReturnReminders {
  int firstHours = 0;               // the twelve-hour kind
  std::vector<int> dailyHours;      // the 31 daily ones, in order
};

// Leaving at 10:00 or later: 12 h, then 24, 48 … 744 h. Before 10:00 (hour
// 0 … 9): at about 22:00 the same day, then at about 10:00 on each of the
// next 31 days.
ReturnReminders ReturnReminderHours(int hour);

// The last hour a reminder may be scheduled for: the return reminders' month.
inline constexpr int kLastReminderHour = 744;

// Whole hours until something `seconds` away has happened (rounded up, so the
// reminder never comes before it), at least 1; nullopt when it has already
// happened or lies beyond kLastReminderHour.
std::optional<int> HoursUntilDone(double seconds);

// A reminder `hours` ahead of local hour `hourNow`, moved on to 10:00 when it
// would land in the night hours 0:00 … 9:59, as the return reminders avoid
// them.
int OutOfNightHours(int hourNow, int hours);

}  // namespace tt

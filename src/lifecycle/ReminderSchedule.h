#pragma once
// When the return reminders fire after the game is left: one after about half
// a day, then one a day for a month, placed by the hour of leaving.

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

}  // namespace tt

/*
 * Plain hour arithmetic that turns an hour of leaving or a wait in seconds into whole-hour
 * reminder delays.
 */
#include "lifecycle/ReminderSchedule.h"

#include <cmath>

namespace tt {

ReturnReminders ReturnReminderHours(int hour) {
  constexpr int kDays = 31;
  ReturnReminders schedule;
  const bool late = hour > 9;
  // Leaving at 9 gives 13 hours, then 25 for the first daily one, which is 10:00 tomorrow.
  schedule.firstHours = late ? 12 : 22 - hour;
  const int firstDaily = late ? 24 : 34 - hour;
  schedule.dailyHours.reserve(kDays);
  for (int day = 0; day < kDays; ++day) schedule.dailyHours.push_back(firstDaily + 24 * day);
  return schedule;
}

std::optional<int> HoursUntilDone(double seconds) {
  // Not a number (a division that saturated) fails the first test.
  if (!(seconds > 0)) return std::nullopt;
  const double hours = std::ceil(seconds / 3600);
  // Infinity, the caller's value for no mission found, stops here before the cast to int.
  if (hours > kLastReminderHour) return std::nullopt;
  return static_cast<int>(hours);
}

int OutOfNightHours(int hourNow, int hours) {
  constexpr int kMorning = 10;
  const int landing = (hourNow + hours) % 24;
  // At 20:00 with 5 hours the landing is 1, so 9 are added and 14 hours reach 10:00.
  return landing < kMorning ? hours + (kMorning - landing) : hours;
}

}  // namespace tt

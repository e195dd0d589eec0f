#include "lifecycle/ReminderSchedule.h"

namespace tt {

ReturnReminders ReturnReminderHours(int hour) {
  constexpr int kDays = 31;
  ReturnReminders schedule;
  const bool late = hour > 9;
  schedule.firstHours = late ? 12 : 22 - hour;
  const int firstDaily = late ? 24 : 34 - hour;
  schedule.dailyHours.reserve(kDays);
  for (int day = 0; day < kDays; ++day) schedule.dailyHours.push_back(firstDaily + 24 * day);
  return schedule;
}

}  // namespace tt

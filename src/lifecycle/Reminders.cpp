// The return reminders: the notification channel, the four reminder kinds and
// the schedule made when the game is left.

#include <cstdint>
#include <string>

#include "lifecycle/GamesManager.h"
#include "lifecycle/ReminderSchedule.h"
#include "platform/Scene.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/TimeStamp.h"

namespace tt {

namespace keys = state::keys;

namespace {

struct ReminderKind {
  int number;                 // n of "push_head_n" and "push_tittled_n"
  std::string_view icon;
  std::string_view flag;
};

constexpr ReminderKind kMission{1, "mission", keys::kNotifMission};
constexpr ReminderKind kMore12{2, "thief", keys::kNotifMore12};
constexpr ReminderKind kChest{3, "chest", keys::kNotifChest};
constexpr ReminderKind kMore24{4, "clock", keys::kNotifMore24};

void send(GamesManager& manager, const ReminderKind& kind, int pushTime) {
  Services& services = manager.services();
  state::Store& store = *services.store;
  if (store.viewString(keys::kNotification) == state::kNo || !services.notifications) return;
  store.setString(kind.flag, state::kYes);
  const std::string number = std::to_string(kind.number);
  auto text = [&services](const std::string& key) {
    return services.localisation ? services.localisation->text(key) : key;
  };
  Notification reminder;
  reminder.title = text("Localization.push_head_" + number);
  reminder.text = text("Localization.push_tittled_" + number);
  reminder.smallIcon = std::string(kind.icon);
  reminder.largeIcon = std::string(kind.icon);
  const std::int64_t now = state::toCivilMilliseconds(services.clock->now());
  reminder.fireTime = state::fromCivilMilliseconds(now + static_cast<std::int64_t>(pushTime) * 3600 * 1000);
  services.notifications->schedule(reminder, manager.channelId);
}

}  // namespace

Sequence GamesManager::CreateNotificationChannel() {
  co_await nextFrame();
  androidNotificationChannel.id = channelId;
  androidNotificationChannel.name = "Default Channel";
  androidNotificationChannel.description = "Generic notifications";
  androidNotificationChannel.importance = 4;
  if (services().notifications) services().notifications->registerChannel(androidNotificationChannel);
}

void GamesManager::ScheduleReturnReminders() {
  const ReturnReminders schedule = ReturnReminderHours(services().clock->now().hour);
  SendNotification_more12(schedule.firstHours);
  for (int hours : schedule.dailyHours) SendNotification_more24(hours);
  // A mission reminder and a free-chest reminder are left out: the mission
  // reminder never matched a mission, and the free chest comes with the
  // chest shop.
}

void GamesManager::SendNotification_mission(int pushTime) { send(*this, kMission, pushTime); }
void GamesManager::SendNotification_more12(int pushTime) { send(*this, kMore12, pushTime); }
void GamesManager::SendNotification_chest(int pushTime) { send(*this, kChest, pushTime); }
void GamesManager::SendNotification_more24(int pushTime) { send(*this, kMore24, pushTime); }

}  // namespace tt

// The reminders: the notification channel, the four reminder kinds and the
// schedule made when the game is left (the return reminders, the mission an
// auto producer will finish, the free chest's next opening).

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "lifecycle/GamesManager.h"
#include "lifecycle/ReminderSchedule.h"
#include "missions/MissionBehaviour.h"
#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "numbers/PlainNumber.h"
#include "production/ObjectBehaviour.h"
#include "platform/Scene.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"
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
  ScheduleMissionReminder();
  ScheduleFreeChestReminder();
}

// One reminder, for the mission that completes first while the game is away:
// a mission whose counter an auto producer raises, at the hour the offline
// production that the next return credits (output per cycle × time away ÷
// cycle length) reaches the mission's price. Missions fed by hand, or that
// take longer than the return reminders' month, are not reminded of.
void GamesManager::ScheduleMissionReminder() {
  using F = ForConvertNumbers;
  const state::Store& store = *services().store;
  double soonest = std::numeric_limits<double>::infinity();
  for (const MissionBehaviour* mission : missionBoard.slots) {
    if (!mission || mission->saveNameMission.empty() || mission->Complete()) continue;
    const std::string baseline = store.getString(keys::start(mission->saveNameMission), "0");
    const std::string counter = store.getString(mission->saveNameMission, "0");
    const std::string missing = F::FormatMoney("-" + counter, F::FormatMoney(baseline, mission->priceMission));
    if (missing.empty() || missing[0] == '-' || missing == "0") continue;
    for (std::size_t i = 0; i < allObjects.size(); ++i) {
      const ObjectBehaviour* producer = allObjects[i];
      if (!producer || !ProducesWhileAway(*producer) || OfflineCounterKey(i) != mission->saveNameMission) continue;
      const std::string cycles = F::ConvertNumbersDivision(missing, producer->countObjInTime->text(), true, true, false);
      const double seconds = static_cast<double>(numbers::ScanPlainNumber(cycles).value) * producer->timeForNewObject;
      if (seconds > 0 && seconds < soonest) soonest = seconds;
    }
  }
  if (const auto hours = HoursUntilDone(soonest)) {
    SendNotification_mission(OutOfNightHours(services().clock->now().hour, *hours));
  }
}

// The free chest while its period runs: at the hour it can be opened again.
void GamesManager::ScheduleFreeChestReminder() {
  const state::Store& store = *services().store;
  if (!state::isSet(store.viewString(keys::kChestFree))) return;
  const double period = static_cast<double>(store.getInt(keys::offerTimer(keys::kChestFree))) * 60;
  const auto left =
      chests::StackTime::RemainingSeconds(period, store.viewString(keys::offerTime(keys::kChestFree)), services().clock->now());
  if (!left) return;
  if (const auto hours = HoursUntilDone(*left)) {
    SendNotification_chest(OutOfNightHours(services().clock->now().hour, *hours));
  }
}

void GamesManager::SendNotification_mission(int pushTime) { send(*this, kMission, pushTime); }
void GamesManager::SendNotification_more12(int pushTime) { send(*this, kMore12, pushTime); }
void GamesManager::SendNotification_chest(int pushTime) { send(*this, kChest, pushTime); }
void GamesManager::SendNotification_more24(int pushTime) { send(*this, kMore24, pushTime); }

}  // namespace tt

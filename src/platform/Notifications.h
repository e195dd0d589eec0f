#pragma once
// Local reminders: a channel, scheduled notifications, cancel-all.

#include <string>
#include <string_view>

#include "state/TimeStamp.h"

namespace tt::platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // 0 none … 4 high
};

struct Notification {
  std::string title;
  std::string text;
  state::LocalDateTime fireTime;
  std::string smallIcon;
  std::string largeIcon;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  // Returns the id the platform gave the notification.
  virtual int schedule(const Notification& notification, std::string_view channelId) = 0;
  // Withdraws every shown and every scheduled notification.
  virtual void cancelAll() = 0;
};

}  // namespace tt::platform

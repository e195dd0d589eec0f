/*
 * Appends channels and reminders to lists that a test reads back. No time passes here, so a
 * reminder stays listed until cancelAll.
 */
#pragma once
// Local reminders that are recorded instead of shown.

#include <string>
#include <vector>

#include "platform/Notifications.h"

namespace tt::platform {

class HeadlessNotifications final : public Notifications {
 public:
  struct Scheduled {
    int id;
    std::string channel;
    Notification notification;
  };

  void registerChannel(const NotificationChannel& channel) override { channels_.push_back(channel); }
  int schedule(const Notification& notification, std::string_view channelId) override {
    scheduled_.push_back({nextId_, std::string(channelId), notification});
    // Incremented after the entry is stored, so the stored and returned ids agree: the first call
    // gives 1 for both.
    return nextId_++;
  }
  void cancelAll() override {
    // Channels stay registered and nextId_ is not reset, so ids from before a cancel are not
    // handed out again.
    scheduled_.clear();
    ++cancelCount_;
  }

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  const std::vector<Scheduled>& scheduled() const { return scheduled_; }
  int cancelCount() const { return cancelCount_; }

 private:
  std::vector<NotificationChannel> channels_;
  std::vector<Scheduled> scheduled_;
  int nextId_ = 1;
  int cancelCount_ = 0;
};

}  // namespace tt::platform

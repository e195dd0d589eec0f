#pragma once
// Service requests waiting for the page: sounds, vibration, reminders, video
// requests, achievements, the save-transfer window and log lines, each already written as JSON. The
// bridge empties it into the next change list.

#include <string>
#include <vector>

namespace tt::web {

struct Outbox {
  std::vector<std::string> sounds;
  std::vector<std::string> notifications;
  std::vector<std::string> ads;
  std::vector<std::string> achievements;
  std::vector<std::string> log;
  bool vibrate = false;
  bool openSaveTransfer = false;
  int keepAwake = -1;  // -1 unchanged, else 0 / 1
  std::string notation;  // "" unchanged

  bool empty() const {
    return sounds.empty() && notifications.empty() && ads.empty() && achievements.empty() && log.empty() &&
           !vibrate && !openSaveTransfer && keepAwake < 0 && notation.empty();
  }
  void clear() { *this = Outbox{}; }
};

}  // namespace tt::web

#pragma once
// The platform's game services: sign-in state, achievement progress, the
// achievement list.

#include <string_view>

namespace tt::platform {

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual bool signedIn() const = 0;
  // progress in percent (100 = unlocked).
  virtual void reportAchievement(std::string_view id, double progress) = 0;
  virtual void showAchievements() = 0;
};

}  // namespace tt::platform

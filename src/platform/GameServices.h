#pragma once
// The platform's game services: sign-in and sign-out, achievement progress,
// the achievement list.

#include <string_view>

namespace tt::platform {

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual bool signedIn() const = 0;
  // Returns whether the player is signed in afterwards (they may decline).
  virtual bool signIn() = 0;
  virtual void signOut() = 0;
  // progress in percent (100 = unlocked).
  virtual void reportAchievement(std::string_view id, double progress) = 0;
  virtual void showAchievements() = 0;
};

}  // namespace tt::platform

#pragma once
// Game services that record reports; the sign-in state is set by the test.

#include <string>
#include <utility>
#include <vector>

#include "platform/GameServices.h"

namespace tt::platform {

class HeadlessGameServices final : public GameServices {
 public:
  bool signedIn() const override { return signedIn_; }
  bool signIn() override {
    signedIn_ = acceptsSignIn_;
    return signedIn_;
  }
  void signOut() override { signedIn_ = false; }
  void reportAchievement(std::string_view id, double progress) override {
    reports_.emplace_back(std::string(id), progress);
  }
  void showAchievements() override { ++listShown_; }

  void setSignedIn(bool signedIn) { signedIn_ = signedIn; }
  // Whether a later sign-in succeeds (a player may close the service's prompt).
  void setAcceptsSignIn(bool accepts) { acceptsSignIn_ = accepts; }
  const std::vector<std::pair<std::string, double>>& reports() const { return reports_; }
  int listShown() const { return listShown_; }

 private:
  bool signedIn_ = false;
  bool acceptsSignIn_ = true;
  std::vector<std::pair<std::string, double>> reports_;
  int listShown_ = 0;
};

}  // namespace tt::platform

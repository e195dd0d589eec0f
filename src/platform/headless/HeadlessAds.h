#pragma once
// Rewarded videos under test control: the test decides when a requested video
// loads or fails and when a shown one ends; each step fires the events.

#include <string>
#include <vector>

#include "platform/Ads.h"

namespace tt::platform {

class HeadlessAds final : public Ads {
 public:
  void start(std::string_view appId) override;
  void load() override;
  bool isLoaded() const override { return loaded_; }
  void show() override;

  // Script: finish the pending load (or any: a video becomes available).
  void completeLoad();
  void failLoad(const std::string& message);
  // Finish the video being shown: opening, started, rewarded (when `reward`), closed.
  void finishShow(bool reward = true);
  // Videos load as soon as they are requested, and a shown video plays to
  // its reward at once (for the sim's bots).
  void setAutomatic(bool automatic) { automatic_ = automatic; }
  void setReward(AdReward reward) { reward_ = std::move(reward); }
  // Make the video unavailable again (as when it expires).
  void unload() { loaded_ = false; }

  const std::vector<std::string>& startedWith() const { return appIds_; }
  int loadRequests() const { return loadRequests_; }
  int shows() const { return shows_; }
  bool showing() const { return showing_; }

 private:
  std::vector<std::string> appIds_;
  AdReward reward_{"Reward", 1};
  int loadRequests_ = 0;
  int shows_ = 0;
  bool loaded_ = false;
  bool showing_ = false;
  bool automatic_ = false;
};

}  // namespace tt::platform

#pragma once
// What the rewarded videos ask of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/AdsHostBinding.cpp).

#include <string>

#include "ads/AdsHost.h"

namespace tt {

class GamesManager;

class AdsHostBinding final : public ads::AdsHost {
 public:
  explicit AdsHostBinding(GamesManager& game) : game_(game) {}

  void OpenWindow(Node* window) override;
  void CloseWindow(Node* window) override;
  void CloseAllTabs() override;
  void RunSequence(Sequence sequence) override;
  void FlyReward(ads::FlyingReward reward, std::string amount) override;
  void isMission(std::string nameMission, std::string countMission) override;
  void ComradesAchievementReached() override;
  void RecomputeProducerBonuses() override;
  void GiveFreeCard(Node* pressed) override;

 private:
  GamesManager& game_;
};

}  // namespace tt

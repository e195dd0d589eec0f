#pragma once
// What the mission slots ask of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/MissionsHostBinding.cpp).

#include "missions/MissionTable.h"

namespace tt {

class GamesManager;

class MissionsHostBinding final : public missions::MissionsHost {
 public:
  explicit MissionsHostBinding(GamesManager& game) : game_(game) {}

  bool IntroductionRuns() const override;
  void OpenNPC(int step, float delay) override;
  void OpenWindow(Node* window) override;
  void SetUpStepLevel() override;

 private:
  GamesManager& game_;
};

}  // namespace tt

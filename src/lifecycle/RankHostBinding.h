#pragma once
// What the level and rank ask of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/RankHostBinding.cpp).

#include <string>

#include "progression/RankHost.h"

namespace tt {

class GamesManager;

class RankHostBinding final : public progression::RankHost {
 public:
  explicit RankHostBinding(GamesManager& game) : game_(game) {}

  void OpenWindow(Node* window) override;
  void CloseWindow(Node* window) override;
  void RunSequence(Sequence sequence) override;
  bool IntroductionRuns() const override;
  void OpenNPC(int step, float delay) override;
  bool OpenLevelChest(const std::string& title, const std::string& subtitle) override;
  void ShowOnlyLevelChestSlot() override;
  void ResetTableViews() override;
  void ResetMissions() override;
  void RestartTable() override;
  void SaveNow() override;
  void LastLevelPassed() override;

 private:
  GamesManager& game_;
};

}  // namespace tt

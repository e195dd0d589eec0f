#pragma once
// What the chest claims ask of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/ChestsHostBinding.cpp).

#include <cstddef>
#include <string>

#include "chests/ChestClaim.h"

namespace tt {

class GamesManager;

class ClaimHostBinding final : public chests::ClaimHost {
 public:
  explicit ClaimHostBinding(GamesManager& game) : game_(game) {}

  void OpenWindow(Node* window) override;
  void CloseWindow(Node* window) override;
  void RunSequence(Sequence sequence) override;
  void ClickSound() override;
  bool IntroductionRuns() const override;
  void OpenNPC(int step, float delay) override;
  bool RankUpWaiting() const override;
  int StepsDoneThisLevel() const override;
  void ShowComradesButtons() override;
  void ShowMissionSlots() override;
  void MarkCardOnProducer(std::size_t producer) override;
  void RankUpAfterLevelChest() override;
  void ClaimOwedChest(const std::string& kind) override;
  int OwedChestCount() override;
  void OpenNextOwedChest() override;
  void RefreshOpenCollection() override;

 private:
  GamesManager& game_;
};

}  // namespace tt

#pragma once
// What the guided introduction asks of the rest of the game, answered from
// the manager's parts (the bodies are in lifecycle/IntroductionHostBinding.cpp).

#include "progression/IntroductionHost.h"

namespace tt {

class GamesManager;

class IntroductionHostBinding final : public progression::IntroductionHost {
 public:
  explicit IntroductionHostBinding(GamesManager& game) : game_(game) {}

  void RunSequence(Sequence sequence) override;
  void SetMissionSlotShown(int slot, bool shown) override;
  int MissionSlotCount() const override;
  bool MissionSlotComplete(int slot) const override;
  void ClearHiddenMissionProgress() override;
  float LevelBarFill() const override;

 private:
  GamesManager& game_;
};

}  // namespace tt

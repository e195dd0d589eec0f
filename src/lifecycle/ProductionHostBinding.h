#pragma once
// What the producers ask of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/ProductionHostBinding.cpp).

#include "production/ProducerTable.h"

namespace tt {

class GamesManager;

class ProductionHostBinding final : public production::ProductionHost {
 public:
  explicit ProductionHostBinding(GamesManager& game) : game_(game) {}

  bool IntroductionRuns() const override;
  void OpenNPC(int step, float delay) override;
  void ProductionAchievementReached(production::ProductionAchievement which) override;

 private:
  GamesManager& game_;
};

}  // namespace tt

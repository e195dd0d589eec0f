#pragma once
// What the comrade components ask of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/GamesManagerComrades.cpp).

#include <string>

#include "comrades/ComradesHost.h"

namespace tt {

class GamesManager;

class ComradesHostBinding final : public comrades::ComradesHost {
 public:
  explicit ComradesHostBinding(GamesManager& game) : game_(game) {}

  bool IntroductionRuns() const override;
  void OpenNPC(int step, float delay) override;
  void RevealCardsAndShopButtons() override;
  void FlyComrades(Node& from, Node& to, std::string count) override;
  void ComradesAchievementReached() override;

 private:
  GamesManager& game_;
};

}  // namespace tt

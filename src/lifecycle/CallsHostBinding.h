#pragma once
// What the phone calls ask of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/CallsHostBinding.cpp).

#include <optional>
#include <string>

#include "comrades/Calls.h"

namespace tt {

class GamesManager;

class CallsHostBinding final : public comrades::CallsHost {
 public:
  explicit CallsHostBinding(GamesManager& game) : game_(game) {}

  void OfferCallVideo(bool oi, const std::string& amount) override;
  std::optional<std::string> FirstProducerOutput(int biomeIndex) const override;
  void GiveResource(int biomeIndex, const std::string& amount, Node* from) override;
  void FlyComradesToTotal(Node& from, std::string count) override;
  void ComradesAchievementReached() override;

 private:
  GamesManager& game_;
};

}  // namespace tt

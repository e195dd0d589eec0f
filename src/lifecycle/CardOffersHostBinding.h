#pragma once
// What the card offers ask of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/ChestsHostBinding.cpp).

#include <string>

#include "chests/CardOffers.h"

namespace tt {

class GamesManager;

class CardOffersHostBinding final : public chests::CardOffersHost {
 public:
  explicit CardOffersHostBinding(GamesManager& game) : game_(game) {}

  void isMission(std::string nameMission, std::string countMission) override;
  void OpenProducerOfCard(const std::string& card) override;
  void ShowBoughtCard(const std::string& card, const std::string& countText, const Image* stripe) override;
  void OfferUnaffordable(bool gold) override;

 private:
  GamesManager& game_;
};

}  // namespace tt

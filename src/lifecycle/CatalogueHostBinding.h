#pragma once
// What the chests' owners ask of the card collection, answered from the
// manager's parts (the bodies are in lifecycle/ChestsHostBinding.cpp). The
// shop asks a card's copies for its next level of this one too.

#include <string>
#include <string_view>
#include <vector>

#include "chests/CatalogueHost.h"

namespace tt {

class GamesManager;

class CatalogueHostBinding final : public chests::CatalogueHost {
 public:
  explicit CatalogueHostBinding(GamesManager& game) : game_(game) {}

  std::vector<const content::CardConfig*> DrawableOf(content::Rarity rarity, int level) const override;
  const content::CardConfig* CatalogueCard(std::string_view card) const override;
  int CopiesNeeded(const std::string& card) override;
  void FirstLevelOfCard(const std::string& card) override;
  void ProducersCheckCards() override;

 private:
  GamesManager& game_;
};

}  // namespace tt

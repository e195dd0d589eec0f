#pragma once
// What the chest claims and the card offers ask of the card collection: the
// cards a level can draw, a card's record and the copies its next level
// needs, and what a card's new copies set off on the table. The manager
// implements it (lifecycle/ChestsHostBinding.cpp).

#include <string>
#include <string_view>
#include <vector>

#include "content/CardsConfig.h"

namespace tt::chests {

class CatalogueHost {
 public:
  // The catalogue's cards of `rarity` whose first level is not above
  // `level`, in catalogue order (a common card's position is its producer's).
  virtual std::vector<const content::CardConfig*> DrawableOf(content::Rarity rarity, int level) const = 0;
  // The collection's record of `card`; nullptr for a name it does not hold.
  virtual const content::CardConfig* CatalogueCard(std::string_view card) const = 0;
  // The copies `card` needs for its next level at its stored level; 0 for a
  // card the collection does not hold.
  virtual int CopiesNeeded(const std::string& card) = 0;
  // A card found for the first time takes its first level.
  virtual void FirstLevelOfCard(const std::string& card) = 0;
  // Every producer looks again at its card's copies.
  virtual void ProducersCheckCards() = 0;

 protected:
  ~CatalogueHost() = default;
};

}  // namespace tt::chests

#pragma once
// A small card catalogue for the chests' owners to draw from, recording what
// they ask of the collection: two common cards from level 1 and one from 20,
// two rare, one epic and one supreme card from level 30.

#include <string>
#include <string_view>
#include <vector>

#include "chests/CatalogueHost.h"

namespace tt::chests::fixture {

inline content::CardConfig Card(const std::string& name, content::Rarity rarity, int fromLevel) {
  content::CardConfig card;
  card.name = name;
  card.rarity = rarity;
  card.fromLevelPlayer = fromLevel;
  card.whatUpdate = name + "_effect";
  return card;
}

class RecordingCatalogue : public CatalogueHost {
 public:
  std::vector<content::CardConfig> cards{Card("Card_1", content::Rarity::Common, 1),
                                         Card("Card_2", content::Rarity::Common, 1),
                                         Card("Card_3", content::Rarity::Common, 20),
                                         Card("Card_60", content::Rarity::Rare, 1),
                                         Card("Card_61", content::Rarity::Rare, 1),
                                         Card("Card_70", content::Rarity::Epic, 1),
                                         Card("Card_81", content::Rarity::Supreme, 30)};
  std::vector<std::string> firstLevels;
  int producerChecks = 0;

  std::vector<const content::CardConfig*> DrawableOf(content::Rarity rarity, int level) const override {
    std::vector<const content::CardConfig*> drawable;
    for (const content::CardConfig& card : cards)
      if (card.rarity == rarity && card.fromLevelPlayer <= level) drawable.push_back(&card);
    return drawable;
  }
  const content::CardConfig* CatalogueCard(std::string_view name) const override {
    for (const content::CardConfig& card : cards)
      if (card.name == name) return &card;
    return nullptr;
  }
  int CopiesNeeded(const std::string& card) override { return CatalogueCard(card) ? 10 : 0; }
  void FirstLevelOfCard(const std::string& card) override { firstLevels.push_back(card); }
  void ProducersCheckCards() override { ++producerChecks; }
};

}  // namespace tt::chests::fixture

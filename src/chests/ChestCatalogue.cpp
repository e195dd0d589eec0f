/*
 * Small lookups over content enums and catalogue lists; they keep no state, so the draws can call
 * them in whatever order suits.
 */
#include "chests/ChestCatalogue.h"

#include "cards/CardsOnTable.h"

namespace tt::chests {

using content::Rarity;

std::optional<Rarity> RarityOfName(std::string_view name) {
  for (Rarity rarity : content::kRarities)
    if (content::RarityName(rarity) == name) return rarity;
  return std::nullopt;
}

std::vector<const content::CardConfig*> Eligible(const std::vector<CardsOnTable*>& catalogue, int level) {
  std::vector<const content::CardConfig*> eligible;
  // Null entries are skipped, and the bound is inclusive: a card with fromLevelPlayer 3 is kept at
  // level 3 and left out at level 2.
  for (const CardsOnTable* card : catalogue)
    if (card && card->fromLevelPlayer <= level) eligible.push_back(&card->config());
  return eligible;
}

std::string_view StripePicture(Rarity rarity) {
  switch (rarity) {
    case Rarity::Rare: return "Color_RARE";
    case Rarity::Epic: return "Color_EPIC";
    case Rarity::Supreme: return "Color_SUPREME";
    case Rarity::Common: break;
  }
  return {};
}

}  // namespace tt::chests

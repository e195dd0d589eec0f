#pragma once
// What the chest and shop draws read of the card catalogue: the rarity of a
// rarity word, the cards of a catalogue list a player level can draw and the
// stripe picture of a rarity.

#include <optional>
#include <string_view>
#include <vector>

#include "content/CardsConfig.h"

namespace tt {
class CardsOnTable;
}

namespace tt::chests {

// "common", "rare", "epic", "supreme"; nothing for any other word.
std::optional<content::Rarity> RarityOfName(std::string_view name);

// The records of `catalogue` whose fromLevelPlayer is not above `level`, in order.
std::vector<const content::CardConfig*> Eligible(const std::vector<CardsOnTable*>& catalogue, int level);

// "Color_RARE", "Color_EPIC", "Color_SUPREME"; empty for common.
std::string_view StripePicture(content::Rarity rarity);

}  // namespace tt::chests

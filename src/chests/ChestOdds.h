#pragma once
// What a chest can hold, worked out from the chest tables for the preview a
// player reads before claiming or buying: the number of cards, the OI and
// gold amounts that can be credited, and for each rarity every card count it
// can give with that count's chance. Pure functions over the content.

#include <array>
#include <vector>

#include "content/CardsConfig.h"
#include "content/ChestsConfig.h"

namespace tt::chests {

// The amounts a draw between `min` × `factor` and `max` × `factor` can give:
// both products truncated, the upper one excluded unless the two are equal.
struct AmountRange {
  int min = 0, max = 0;
};
AmountRange DrawnRange(int min, int max, float factor);

struct CountChance {
  int count = 0;
  double chance = 0;  // 0 … 1
};

struct ChestOdds {
  int cards = 0;
  bool hasOI = false;
  AmountRange oi, gold;
  // By content::kRarities (common, rare, epic, supreme): each count above 0
  // the rarity can give, the largest first; the chances of a rarity add up
  // to the chance that it gives any card at all.
  std::array<std::vector<CountChance>, 4> rarities;

  const std::vector<CountChance>& Of(content::Rarity rarity) const;
};

// The odds of `chest` at player `level`, split as the claim splits it:
// every card common below the split level, otherwise one draw per rarity
// and common takes the rest; a rarity with no drawable card (`drawable`, in
// the order common, rare, epic, supreme) hands its cards down.
ChestOdds OddsOf(const content::ChestsConfig& chests, const content::ChestConfig& chest, int level,
                 const std::array<bool, 4>& drawable);

// Which rarities `level` can draw from the card catalogue.
std::array<bool, 4> DrawableRarities(const content::CardsConfig& cards, int level);

}  // namespace tt::chests

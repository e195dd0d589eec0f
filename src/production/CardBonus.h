#pragma once
// What the cards give one producer, as the card collection hands it over:
// their share of its power exponent, its own card's level, the factors a bonus cycle multiplies
// its output by, the chance of a bonus cycle, and the divisors of its
// prices. Each is the value its saved key holds (cards/CardBonusKeys.h), and
// a producer handed none has the values of an empty store.

namespace tt::production {

struct CardBonus {
  int powerExponent = 0;  // all producers' level + the producer's own card + its group's
  int speedLevel = 0;     // its own card's level: each halves its cycle
  int groupBonus = 0;     // a bonus cycle delivers the output times each of these
  int allBonus = 0;
  float groupChance = 0;  // percent; a bonus cycle comes when a draw of 0 … 100 is at most their sum
  int allChance = 0;
  int groupDiscount = 0;  // the prices are divided by both
  int allDiscount = 0;

  bool operator==(const CardBonus&) const = default;
};

}  // namespace tt::production

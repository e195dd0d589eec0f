#pragma once
// The arithmetic of card bonuses, apart from the store and the scene: the
// powers a card level stores (worked out in single precision, kept as a
// 32-bit integer), the chance sequences and the first-producer exponent.

#include <string>

namespace tt::cards {

// base^exponent multiplied out in float and stored as an int: truncated
// toward zero, the largest int when it does not fit. A negative exponent
// counts as 0 (1 is stored).
int StoredPower(float base, int exponent);

// The group bonus chance in percent after its counter became n (5, 7.25,
// 10, 13.25, 17 …): 5 for n = 1, else the previous value + 1.25 + 0.5 n.
float NextGroupChance(int n, float previous);

// The chance all producers add after its counter became n (8, 13, 19, 26 …):
// 8 for n = 1, else the previous value + n + 3.
int NextAllChance(int n, int previous);

// The power exponent a first-producer card (66 – 70) stores under each of
// the five first producers' keys: 9 at its first level, 2 afterwards.
int FirstProducerExponent(int newLevel);

// "%" after a chance in the general float form ("7.25%").
std::string PercentText(float value);

}  // namespace tt::cards

/*
 * Pure number rules behind the card bonuses, with no state of their own: callers pass in the
 * counter and the previous value and store the result themselves.
 */
#include "cards/CardBonusMath.h"

#include <limits>

#include "numbers/GeneralFloat.h"

namespace tt::cards {

// The limits are tested inside the loop, before the final cast, because converting a float outside
// the int range is undefined. StoredPower(4, 15) gives 1073741824, while exponent 16 gives the
// largest int.
int StoredPower(float base, int exponent) {
  float value = 1.0f;
  for (int i = 0; i < exponent; ++i) {
    value *= base;
    // 2^31 is the first float past the int range; nothing smaller rounds up to it.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

float NextGroupChance(int n, float previous) {
  if (n == 1) return 5.0f;
  return previous + 1.25f + 0.5f * static_cast<float>(n);
}

int NextAllChance(int n, int previous) {
  if (n == 1) return 8;
  return previous + n + 3;
}

int FirstProducerExponent(int newLevel) { return newLevel == 1 ? 9 : 2; }

std::string PercentText(float value) { return numbers::FormatGeneralFloat(value) + "%"; }

}  // namespace tt::cards

// The arithmetic of card levels: stored powers (single precision, truncated,
// saturated), the chance sequences and the first-producer exponent.

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "cards/CardBonusMath.h"

namespace tt::testing {
namespace {

// Checks the card arithmetic alone, without a store or a scene. Powers are tried on both sides of
// the largest int, and the chance functions are called in sequence, each result passed into the
// next call as the previous chance.
constexpr int kMax = std::numeric_limits<int>::max();

struct PowerCase {
  float base;
  int exponent;
  int stored;
};
// Shows a failing case as a power, for example 2^31.
std::ostream& operator<<(std::ostream& out, const PowerCase& c) { return out << c.base << "^" << c.exponent; }

class StoredPowerTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(StoredPowerTest, IsThePowerAsAnIntOrTheLargestInt) {
  EXPECT_EQ(cards::StoredPower(GetParam().base, GetParam().exponent), GetParam().stored);
}

// An exponent of -1 expects 1, not the 0 that cutting off 0.1 would give. 2^31 is one more than
// kMax, so it is the first power of 2 to saturate. 10^40 is beyond even the float range and must
// still end at kMax.
INSTANTIATE_TEST_SUITE_P(Cards, StoredPowerTest,
                         ::testing::Values(
                             // comrade factors, group bonus, discounts
                             PowerCase{2, 1, 2}, PowerCase{2, 2, 4}, PowerCase{2, 3, 8},
                             PowerCase{4, 1, 4}, PowerCase{4, 2, 16}, PowerCase{4, 3, 64},
                             PowerCase{10, 1, 10}, PowerCase{10, 2, 100}, PowerCase{10, 3, 1000},
                             PowerCase{2, 0, 1}, PowerCase{10, -1, 1},
                             // the last that fit, and the first that do not
                             PowerCase{2, 30, 1073741824}, PowerCase{2, 31, kMax}, PowerCase{4, 15, 1073741824},
                             PowerCase{4, 16, kMax}, PowerCase{10, 9, 1000000000}, PowerCase{10, 10, kMax},
                             PowerCase{10, 40, kMax}));

TEST(CardChances, GroupChanceRunsFiveSevenQuarterTenThirteenQuarterSeventeen) {
  const float expected[] = {5, 7.25f, 10, 13.25f, 17};
  float chance = 1;  // what every producer writes at creation
  for (int n = 1; n <= 5; ++n) {
    // The steps after the first grow by half a point: +2.25, +2.75, +3.25, +3.75.
    chance = cards::NextGroupChance(n, chance);
    EXPECT_FLOAT_EQ(chance, expected[n - 1]) << "n = " << n;
  }
}

TEST(CardChances, AllProducerChanceRunsEightThirteenNineteenTwentySix) {
  const int expected[] = {8, 13, 19, 26};
  int chance = 0;
  for (int n = 1; n <= 4; ++n) {
    // From 0 the first step gives 8, then +5, +6 and +7.
    chance = cards::NextAllChance(n, chance);
    EXPECT_EQ(chance, expected[n - 1]) << "n = " << n;
  }
}

TEST(CardChances, TheFirstProducerExponentIsNineAtTheFirstLevelThenTwo) {
  EXPECT_EQ(cards::FirstProducerExponent(1), 9);
  EXPECT_EQ(cards::FirstProducerExponent(2), 2);
  // A later level confirms that the exponent stays at 2.
  EXPECT_EQ(cards::FirstProducerExponent(5), 2);
}

TEST(CardChances, PercentTextIsTheGeneralFloatForm) {
  // No padding zeros: 7.25 keeps two decimals and 10 keeps none.
  EXPECT_EQ(cards::PercentText(7.25f), "7.25%");
  EXPECT_EQ(cards::PercentText(10), "10%");
}

}  // namespace
}  // namespace tt::testing

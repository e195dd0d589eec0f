// Buying arithmetic on suffix numbers: discounted prices, the one-unit test,
// the affordable quantity and the buy-quantity modes.

#include <gtest/gtest.h>

#include <ostream>

#include "production/PurchaseMath.h"

namespace tt::production {
namespace {

// Checks the purchase pipeline one stage at a time on amounts held as text. EffectivePrices yields
// the discounted prices, CanAffordOne and AffordableUnits compare them with the holdings, and
// ApplyBuyMode scales the quantity found. Results are compared character by character, so the
// space that ends an amount without a suffix counts. Here the two discounts multiply: 3K / (2 * 5)
// is "300 " and 12 / 10 is "1.2 ".
TEST(PurchaseMathTest, PricesAreDividedByTheGroupAndTheGlobalDiscount) {
  const UnitPrices prices = EffectivePrices("3K", "40", "12", 2, 5);
  EXPECT_EQ(prices.potato, "300 ");
  EXPECT_EQ(prices.comrades, "4 ");
  EXPECT_EQ(prices.previosly, "1.2 ");
  // A zero lower price stays a bare "0" without the trailing space, and hasPreviosly() then
  // reports that there is none.
  EXPECT_EQ(EffectivePrices("3K", "40", "0", 2, 5).previosly, "0");
  EXPECT_FALSE(EffectivePrices("3K", "40", "0", 2, 5).hasPreviosly());
}

TEST(PurchaseMathTest, OneUnitNeedsEveryResourceAndLowerUnitsOnlyWithALowerPrice) {
  const UnitPrices withLower{"30 ", "2 ", "10 "};
  EXPECT_TRUE(CanAffordOne({"30", "2", "10"}, withLower));
  // Each refusal lowers one holding to one below its price while the other two still match
  // exactly.
  EXPECT_FALSE(CanAffordOne({"29", "2", "10"}, withLower));
  EXPECT_FALSE(CanAffordOne({"30", "1", "10"}, withLower));
  EXPECT_FALSE(CanAffordOne({"30", "2", "9"}, withLower));
  const UnitPrices withoutLower{"30 ", "2 ", "0"};
  EXPECT_TRUE(CanAffordOne({"30", "2", "0"}, withoutLower));
}

// The first three texts are the holdings, and quantity is the exact text expected once the mode is
// applied.
struct QuantityCase {
  const char* potato;
  const char* comrades;
  const char* lower;
  const char* mode;
  const char* quantity;
};
// GoogleTest prints a failing parameter through this operator.
std::ostream& operator<<(std::ostream& out, const QuantityCase& c) { return out << c.potato << "/" << c.comrades << "/" << c.lower << " " << c.mode; }


class BuyQuantityTest : public ::testing::TestWithParam<QuantityCase> {};

TEST_P(BuyQuantityTest, IsTheSmallestShareInTheMode) {
  const QuantityCase& c = GetParam();
  const UnitPrices prices{"30 ", "2 ", "10 "};
  // For the first case the shares are 1.5K / 30 = 50, 1K / 2 = 500 and 1K / 10 = 100, so 50 is
  // kept.
  const Affordable units = AffordableUnits({c.potato, c.comrades, c.lower}, prices);
  EXPECT_EQ(ApplyBuyMode(units.quantity, c.mode), c.quantity);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuyQuantityTest,
    ::testing::Values(QuantityCase{"1.5K", "1K", "1K", "MAX", "50 "},   // potato limits
                      QuantityCase{"1.5K", "1K", "1K", "10%", "5 "},
                      QuantityCase{"1.5K", "1K", "1K", "50%", "25 "},
                      QuantityCase{"1.5K", "1K", "1K", "x1", "1"},
                      QuantityCase{"150", "1K", "1K", "10%", "1 "},   // 5 at 10% is below 1: one unit
                      QuantityCase{"1.5K", "40", "1K", "MAX", "20 "},  // comrades limit
                      QuantityCase{"1.5K", "1K", "70", "MAX", "7 "},   // lower units limit
                      QuantityCase{"1M", "1M", "1M", "MAX", "33.333K"},
                      QuantityCase{"1.5K", "1K", "1K", "other", "50 "}));  // an unknown mode keeps it

TEST(PurchaseMathTest, TheLowerUnitsDoNotLimitAProducerWithoutLowerPrice) {
  // No lower units are held here, so counting that resource would bring the quantity down to zero.
  const Affordable units = AffordableUnits({"1.5K", "1K", "0"}, UnitPrices{"30 ", "2 ", "0"});
  EXPECT_EQ(units.quantity, "50 ");
  EXPECT_EQ(units.maxPotato, "50 ");
  EXPECT_EQ(units.maxComrades, "500 ");
}

TEST(PurchaseMathTest, SmallerQuantityComparesSuffixNumbers) {
  EXPECT_EQ(SmallerQuantity("10 ", "50 "), "10 ");
  // Compared as plain text "2K" would come before "999 ", so the suffix has to be weighed.
  EXPECT_EQ(SmallerQuantity("2K", "999 "), "999 ");
  // On a tie the first argument comes back, with its trailing space.
  EXPECT_EQ(SmallerQuantity("5 ", "5"), "5 ");
}

}  // namespace
}  // namespace tt::production

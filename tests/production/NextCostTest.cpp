// What the buy button tells before the press: the cost of the next press and
// the shortfall of one unit, on suffix numbers.

#include <gtest/gtest.h>

#include "production/NextCost.h"

namespace tt::production {
namespace {

TEST(NextCostTest, TheCostIsThePriceOfEachPartTimesTheQuantity) {
  const UnitPrices withBelow{"30 ", "2 ", "10 "};
  EXPECT_EQ(CostOf(withBelow, "1"), (CostParts{"10", "30", "2"}));
  EXPECT_EQ(CostOf(withBelow, "50"), (CostParts{"500", "1.5K", "100"}));
  EXPECT_EQ(CostOf(UnitPrices{"1.2M", "5K", "0"}, "3K"), (CostParts{"", "3.6B", "15M"}));
}

TEST(NextCostTest, TheShortfallNamesOnlyWhatIsMissingRoundedUp) {
  struct Case {
    Holdings have;
    UnitPrices prices;
    CostParts missing;
  };
  const Case cases[] = {
      {{"12", "5", "1"}, {"30 ", "2 ", "10 "}, {"9", "18", ""}},        // potato and units below short
      {{"2.4", "0", "0"}, {"30 ", "2 ", "0"}, {"", "28", "2"}},         // a fraction still needs a whole one
      {{"400K", "1M", "0"}, {"1.2M", "5K", "0"}, {"", "800K", ""}},     // across suffixes
      {{"30", "2", "10"}, {"30 ", "2 ", "10 "}, {"", "", ""}},          // exactly enough
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.have.potato) + " of " + c.prices.potato);
    EXPECT_EQ(MissingForOne(c.have, c.prices), c.missing);
  }
}

}  // namespace
}  // namespace tt::production

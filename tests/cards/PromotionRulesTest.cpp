// What a card's level table allows: the copies it needs, the highest level
// and the cost, and the result window's caption for each effect icon.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "cards/PromotionRules.h"

namespace tt::cards {
namespace {

struct ReadCase {
  const char* name;
  std::vector<int> copies, costs;
  int level, held;
  int need, cost;
  bool highest, promotable;
};
std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

class ReadPromotionTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadPromotionTable, NeedCostAndHighestLevel) {
  const ReadCase& c = GetParam();
  const PromotionState p = ReadPromotion(c.copies, c.costs, c.level, c.held);
  EXPECT_EQ(p.need, c.need);
  EXPECT_EQ(p.cost, c.cost);
  EXPECT_EQ(p.highest, c.highest);
  EXPECT_EQ(p.Promotable(), c.promotable);
}

const std::vector<int> kCopies{1, 4, 10};
const std::vector<int> kCosts{0, 200, 300};

INSTANTIATE_TEST_SUITE_P(
    Cards, ReadPromotionTable,
    ::testing::Values(ReadCase{"enough_copies", kCopies, kCosts, 2, 10, 10, 300, false, true},
                      ReadCase{"one_copy_short", kCopies, kCosts, 2, 9, 10, 300, false, false},
                      ReadCase{"more_copies_than_needed", kCopies, kCosts, 1, 9, 4, 200, false, true},
                      // At the table's length: the last entry is shown, nothing is charged or offered.
                      ReadCase{"highest_level", kCopies, kCosts, 3, 50, 10, 0, true, false},
                      ReadCase{"past_the_highest_level", kCopies, kCosts, 7, 50, 10, 0, true, false},
                      // A cost table shorter than the copies table charges nothing past its end.
                      ReadCase{"cost_table_short", kCopies, {0}, 2, 10, 10, 0, false, true},
                      ReadCase{"empty_table", {}, {}, 0, 5, 0, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EffectCaption, EachEffectIconNamesItsCaption) {
  EXPECT_EQ(EffectCaptionKey("CHANCE"), "Localization.chance");
  EXPECT_EQ(EffectCaptionKey("CRIT"), "Localization.bonus");
  EXPECT_EQ(EffectCaptionKey("DISCOUNT"), "Localization.discount");
  EXPECT_EQ(EffectCaptionKey("POWER"), "Localization.power");
  EXPECT_EQ(EffectCaptionKey("SPEED"), "Localization.speed");
  EXPECT_EQ(EffectCaptionKey("Button_upgrade"), "Localization.thief");
  EXPECT_EQ(EffectCaptionKey("COMRADES"), "Localization.comrades");
  EXPECT_EQ(EffectCaptionKey("Star"), "");
  EXPECT_EQ(EffectCaptionKey(""), "");
}

}  // namespace
}  // namespace tt::cards

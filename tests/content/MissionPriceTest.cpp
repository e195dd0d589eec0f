// Mission prices past the sheet's last level: the same texts as doubling the
// price once a level, at any level and in bounded time.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "content/ContentTestSources.h"
#include "content/LoadContent.h"
#include "content/MissionsConfig.h"
#include "numbers/ForConvertNumbers.h"
#include "state/PossibleValues.h"

namespace tt::content {
namespace {

const Content& Shipped() {
  static const Content content = LoadContent(testing::ShippedDataDir());
  return content;
}

constexpr std::string_view kTop = "999.999ZZZZZZZZZZ";

// Every price the sheet's last level asks, with prices of the same form that
// the sheet does not hold: a whole number at the blank suffix, a mantissa
// below 1 and one with more decimals than the notation keeps.
std::vector<std::pair<std::string, std::string>> PricesToRaise() {
  std::vector<std::pair<std::string, std::string>> prices;
  for (const MissionConfig& m : Shipped().missions.missions)
    if (m.level == kSheetLastLevel) prices.emplace_back(m.priceMission, m.saveNameMission);
  for (const char* extra : {"7", "999", ".5K", "1.2345M", "999.999ZZZZZZZZZ", "600ZZZZZZZZZZ"})
    prices.emplace_back(extra, "All_potato_1_allCount");
  return prices;
}

TEST(MissionPrice, EveryLevelAsksWhatDoublingOnceALevelAsked) {
  for (const auto& [sheet, counter] : PricesToRaise()) {
    const bool rises = PriceRisesPastTheSheet(counter);
    std::string doubled = sheet;  // the price raised one level at a time
    for (int level = 1; level <= 3000; ++level) {
      if (level > kSheetLastLevel && rises) {
        doubled = ForConvertNumbers::ConvertNumbersFactor(doubled, "2");
      }
      if (level <= 200 || level % 7 == 0) {
        ASSERT_EQ(PriceAtLevel(sheet, level, counter), doubled) << sheet << " at " << level;
      }
    }
    if (rises) {
      EXPECT_EQ(doubled, kTop) << sheet << " rises to the top of the notation";
    }
  }
}

TEST(MissionPrice, TheHighestLevelsAskTheTopOfTheNotationAndLowerOnesTheSheetsPrice) {
  EXPECT_EQ(PriceAtLevel("21M", INT_MAX, "Card_50_allCount"), kTop);
  EXPECT_EQ(PriceAtLevel("990YY", INT_MAX - 1, "All_potato_5_allCount"), kTop);
  EXPECT_EQ(PriceAtLevel("2K", INT_MAX, "All_OI_allCount"), "2K");
  EXPECT_EQ(PriceAtLevel("21M", 0, "Card_50_allCount"), "21M");
  EXPECT_EQ(PriceAtLevel("21M", INT_MIN, "Card_50_allCount"), "21M");
}

// The highest level the game can reach is the first at which every mission of
// the sheet whose price rises asks the top of the notation: the next level
// would ask more than the notation holds.
TEST(MissionPrice, TheHighestPlayerLevelIsWhereEveryRisingPriceReachesTheTop) {
  const auto atTop = [](int level) {
    for (const MissionConfig& m : Shipped().missions.missions)
      if (m.level == kSheetLastLevel && PriceRisesPastTheSheet(m.saveNameMission) &&
          PriceAtLevel(m.priceMission, level, m.saveNameMission) != kTop)
        return false;
    return true;
  };
  EXPECT_TRUE(atTop(state::kHighestPlayerLevel));
  EXPECT_FALSE(atTop(state::kHighestPlayerLevel - 1));
}

}  // namespace
}  // namespace tt::content

/*
 * Pins the exact text of the keys that the builders and constants in keys yield. A table pairs
 * each call with its spelled-out string and one loop compares them. After that, fixed constants
 * are matched against builders that must arrive at the same text, so the two ways of naming one
 * entry cannot drift apart.
 */
#include "state/Keys.h"

#include <gtest/gtest.h>

#include <string>

namespace tt::state {
namespace {

// The suffixes follow no common rule, so a builder cannot be derived from its neighbour:
// time("Card_3") gives "Card_3Time" without an underscore, level("Card_62") gives "Card_62_level",
// and comradesCell(3) ends in "_3" where comradesCellTemp(3) ends in "Temp3". groupPower adds
// nothing to the name. Spellings such as "Previosly" and "chanse" are part of the key and count
// letter by letter.
TEST(Keys, BuildersJoinNamesAndNumbersLiterally) {
  struct Case {
    // A std::string, so EXPECT_EQ compares the text; two const char* would be compared as
    // pointers.
    std::string built;
    const char* expected;
  };
  const Case cases[] = {
      {keys::previosly("Card_3"), "Card_3Previosly"},
      {keys::time("Card_3"), "Card_3Time"},
      {keys::level("Card_62"), "Card_62_level"},
      {keys::allCount("All_potato_1"), "All_potato_1_allCount"},
      {keys::allCountMinus(keys::kAllOILabel), "All_OI_allCountMinus"},
      {keys::forLevelOI("Card_3"), "Card_3_ForLevelOI"},
      {keys::oi("Card_3"), "Card_3_OI"},
      {keys::savingOI("Card_3"), "Card_3SavingOI"},
      {keys::isAuto("Card_3"), "Card_3_isAuto"},
      {keys::isNowOpen("Card_3"), "Card_3_isNowOpen"},
      {keys::isOpen("Card_3"), "Card_3_isOpen"},
      {keys::isOpenFirst("Card_3"), "Card_3_isOpenFirst"},
      {keys::discountText("Card_3"), "Card_3_discount"},
      {keys::chanceText("Card_3"), "Card_3_chance"},
      {keys::bonusText("Card_3"), "Card_3_bonus"},
      {keys::groupChanse("Cards_2"), "Cards_2_chanse"},
      {keys::groupBonus("Cards_2"), "Cards_2_bonus"},
      {keys::groupDiscount("Cards_2"), "Cards_2_discount"},
      {keys::groupComrades("Cards_2"), "Cards_2_comrades"},
      {keys::groupChanseLevel("Cards_2"), "Cards_2_chanse_level"},
      {keys::groupBonusLevel("Cards_2"), "Cards_2_bonus_level"},
      {keys::groupDiscountLevel("Cards_2"), "Cards_2_discount_level"},
      {keys::groupComradesLevel("Cards_2"), "Cards_2_comrades_level"},
      {keys::groupPower("Cards_2"), "Cards_2"},
      {keys::cardPower("Cards_2", "Card_13"), "Cards_2Card_13"},
      {keys::groupBonus(keys::kCardsAll), "Cards_all_bonus"},
      {keys::groupComradesLevel(keys::kCardsAll), "Cards_all_comrades_level"},
      {keys::cardCount("Card_85"), "Count_Card_85"},
      {keys::startTime(12), "Start_time_12"},
      {keys::currentPotato("All_potato_2"), "CurrentPotato_All_potato_2"},
      {keys::openBiom(2), "OpenBiom_2"},
      {keys::biomAllCount(3), "Biom_3_allCount"},
      {keys::biomAllCountStart(3), "Biom_3_allCount_start"},
      {keys::submission(0), "Submission_0"},
      {keys::start("Card_1_allCount"), "Card_1_allCount_start"},
      {keys::npc(14), "NPC14"},
      {keys::achivPotato(5), "Achiv_potato_5"},
      {keys::startComrades(4), "Start_Comrades_4"},
      {keys::comrades(4), "Comrades_4"},
      {keys::comradesAllCount(4), "Comrades_4_allCount"},
      {keys::comradesCell(3), "Comrades_Cell_3"},
      {keys::comradesCellTemp(3), "Comrades_Cell_Temp3"},
      {keys::currentBiom(3), "CurrentBiom3"},
      {keys::offerTimer(keys::kCardFree), "Card_freeTimer"},
      {keys::offerTime(keys::kCommercial), "Commercial_Time"},
      {keys::shopNk("2"), "ShopNk_2"},
      {keys::shopNkx("2"), "ShopNkx_2"},
      {keys::shopNameCard("2"), "ShopNameCard2"},
      {keys::shopNameProduct("2"), "ShopNameProduct2"},
      {keys::shopNameRarity("2"), "ShopNameRarity2"},
      {keys::isBuy("2"), "isBuy2"},
      {keys::isOpenItem(7), "IsOpenItem7"},
  };
  // EXPECT, not ASSERT: one wrong key does not hide others further down the table.
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
  // Fixed keys that other schemes also produce must agree with them.
  EXPECT_EQ(keys::allCount(keys::kAllOILabel), keys::kAllOIAllCount);
  // The table already ties this call to "All_OI_allCountMinus", so the constant is held to that
  // text too.
  EXPECT_EQ(keys::allCountMinus(keys::kAllOILabel), keys::kAllOIAllCountMinus);
  EXPECT_EQ(keys::groupDiscount(keys::kCardsAll), keys::kCardsAllDiscount);
  EXPECT_EQ(keys::groupComrades(keys::kCardsAll), keys::kCardsAllComrades);
  EXPECT_EQ(keys::level(keys::kCardsAllStrange), keys::kCardsAllStrangeLevel);
  EXPECT_EQ(keys::level(keys::kCardsChanseAll), keys::kCardsChanseAllLevel);
  // The name here is "Cards", not kCardsAll: with the suffix "_allCount" it gives
  // "Cards_allCount".
  EXPECT_EQ(keys::allCount("Cards"), keys::kCardsAllCount);
}

}  // namespace
}  // namespace tt::state

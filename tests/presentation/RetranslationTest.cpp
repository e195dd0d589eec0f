// Texts shown in one language turned into another after a language switch.

#include <gtest/gtest.h>

#include "platform/Localisation.h"
#include "presentation/Retranslation.h"

namespace tt::testing {
namespace {

// Both directions are built from the same two tables, so a row can check that a text turned to
// Russian also comes back. The tables share their keys, and those keys tie a text to its
// counterpart. In "Rank 12" only the phrase is replaced and the number stays, giving "Ранг 12".
TEST(Retranslation, WholeTextsAndPhrasesAtWordBounds) {
  platform::Localisation texts;
  // "Farmer" stands under two keys whose Russian texts differ, so one English word has to yield
  // two forms depending on what surrounds it.
  ASSERT_TRUE(texts.addTable("English", R"({"Localization.rank": "Rank", "Localization.sec": "/sec",
      "Localization.buy": "Buy", "Card_4_name": "Farmer", "Localization.Card_4_object": "Farmer",
      "Localization.hour": "h", "Localization.oi": "OI", "Localization.loot": "Loot box"})"));
  ASSERT_TRUE(texts.addTable("Russian", R"({"Localization.rank": "Ранг", "Localization.sec": "/сек",
      "Localization.buy": "Купить", "Card_4_name": "Фермер", "Localization.Card_4_object": "Фермера",
      "Localization.hour": "ч", "Localization.oi": "OI", "Localization.loot": "Сундук"})"));
  const presentation::Retranslation toRussian(texts, "English", "Russian");
  const presentation::Retranslation toEnglish(texts, "Russian", "English");
  // Each row refers to one of the two objects above instead of copying it, so both must outlive
  // the array.
  struct Case {
    const presentation::Retranslation& with;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {toRussian, "Loot box", "Сундук"},
      {toRussian, "Rank 12", "Ранг 12"},
      {toRussian, "+1.5K/sec", "+1.5K/сек"},
      {toRussian, "Farmer", "Фермер"},                    // a whole text shared by keys: the shortest key's
      {toRussian, "Buy x1 Farmer", "Купить x1 Фермера"},  // after a verb: the object form
      {toRussian, "3 h", "3 ч"},
      {toRussian, "Farmers", "Farmers"},  // inside a longer word: left alone
      {toRussian, "Farmer's", "Farmer's"},
      {toRussian, "12", "12"},
      {toRussian, "", ""},
      {toRussian, "1.5K", "1.5K"},
      {toEnglish, "Купить x1 Фермера", "Buy x1 Farmer"},
      {toEnglish, "Ранг 3", "Rank 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.with(c.text), c.shown) << c.text;
}

// Only the English table is added, so "Rank" has no counterpart to turn into and the text comes
// back unchanged.
TEST(Retranslation, AMissingTableChangesNothing) {
  platform::Localisation texts;
  ASSERT_TRUE(texts.addTable("English", R"({"Localization.rank": "Rank"})"));
  EXPECT_EQ(presentation::Retranslation(texts, "English", "Russian")("Rank 2"), "Rank 2");
}

}  // namespace
}  // namespace tt::testing

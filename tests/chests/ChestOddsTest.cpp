// The odds a chest's preview lists: card counts with their chances, and the
// OI and gold amounts that can be credited, from the shipped chest tables.

#include "chests/ChestOdds.h"

#include <gtest/gtest.h>

#include <map>

#include "chests/CardDraw.h"
#include "content/ContentTestSources.h"
#include "content/LoadContent.h"

namespace tt::chests {
namespace {

using content::Rarity;

const content::Content& Shipped() {
  static const content::Content content = content::LoadContent(content::testing::ShippedDataDir());
  return content;
}

constexpr std::array<bool, 4> kAllDrawable{true, true, true, true};

using Counts = std::map<int, double>;  // count → chance

Counts Listed(const ChestOdds& odds, Rarity rarity) {
  Counts out;
  for (const CountChance& c : odds.Of(rarity)) out[c.count] = c.chance;
  return out;
}

void ExpectCounts(const Counts& actual, const Counts& expected, const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (const auto& [count, chance] : expected) {
    ASSERT_TRUE(actual.contains(count)) << what << " ×" << count;
    EXPECT_NEAR(actual.at(count), chance, 1e-6) << what << " ×" << count;
  }
}

TEST(ChestOdds, ShippedChestsByLevel) {
  struct Case {
    const char* kind;
    int level;
    int cards;
    AmountRange oi, gold;
    Counts common, rare, epic, supreme;
  };
  const Case cases[] = {
      // Below the split level every card is common; 5 … 10 OI can give 5 … 9.
      {"chest_1", 1, 2, {5, 9}, {1, 2}, {{2, 1.0}}, {}, {}, {}},
      // Three draws: epic 2 at 60 %, supreme 1 at 2 %; common takes the rest.
      {"chest_4", 5, 42, {156, 311}, {10, 19},
       {{25, 0.4 * 0.98}, {24, 0.6 * 0.98 + 0.4 * 0.02}, {23, 0.6 * 0.02}},
       {{16, 1.0}}, {{2, 0.6}, {1, 0.4}}, {{1, 0.02}}},
      // The rare factor at level 3 is just below 0.6: 60 … 120 gives 35 … 70.
      {"chest_3", 3, 12, {35, 70}, {5, 9},
       {{3, 0.25 * 0.714 * 0.005}, {4, 0.25 * 0.714 * 0.995 + 0.25 * 0.286 * 0.005 + 0.75 * 0.714 * 0.005},
        {5, 0.25 * 0.286 * 0.995 + 0.75 * 0.714 * 0.995 + 0.75 * 0.286 * 0.005}, {6, 0.75 * 0.286 * 0.995}},
       {{7, 0.25}, {6, 0.75}}, {{1, 0.714}}, {{1, 0.005}}},
      {"chest_6", 3, 163, {1020, 2039}, {51, 101}, {{98, 1.0}}, {{48, 1.0}}, {{16, 1.0}}, {{1, 1.0}}},
      // The last two give one rarity only, and no OI.
      {"chest_7", 5, 13, {0, 0}, {20, 40}, {}, {}, {{13, 1.0}}, {}},
      {"chest_8", 5, 13, {0, 0}, {41, 82}, {}, {}, {}, {{13, 1.0}}},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.kind) + " at " + std::to_string(c.level);
    const content::ChestConfig* chest = Shipped().chests.Find(c.kind);
    ASSERT_NE(chest, nullptr) << what;
    const ChestOdds odds = OddsOf(Shipped().chests, *chest, c.level, kAllDrawable);
    EXPECT_EQ(odds.cards, c.cards) << what;
    EXPECT_EQ(odds.hasOI, c.oi.max > 0) << what;
    if (odds.hasOI) {
      EXPECT_EQ(odds.oi.min, c.oi.min) << what;
      EXPECT_EQ(odds.oi.max, c.oi.max) << what;
    }
    EXPECT_EQ(odds.gold.min, c.gold.min) << what;
    EXPECT_EQ(odds.gold.max, c.gold.max) << what;
    ExpectCounts(Listed(odds, Rarity::Common), c.common, what + " common");
    ExpectCounts(Listed(odds, Rarity::Rare), c.rare, what + " rare");
    ExpectCounts(Listed(odds, Rarity::Epic), c.epic, what + " epic");
    ExpectCounts(Listed(odds, Rarity::Supreme), c.supreme, what + " supreme");
    // Largest count first, as the preview lists them.
    for (const auto& list : odds.rarities)
      for (std::size_t i = 1; i < list.size(); ++i) EXPECT_GT(list[i - 1].count, list[i].count) << what;
  }
}

TEST(ChestOdds, UndrawableRarityHandsItsChanceDown) {
  const content::ChestConfig& chest = *Shipped().chests.Find("chest_4");
  const ChestOdds odds = OddsOf(Shipped().chests, chest, 5, {true, true, true, false});
  EXPECT_TRUE(odds.Of(Rarity::Supreme).empty());
  ExpectCounts(Listed(odds, Rarity::Epic), {{3, 0.6 * 0.02}, {2, 0.6 * 0.98 + 0.4 * 0.02}, {1, 0.4 * 0.98}},
               "epic");
}

TEST(ChestOdds, EqualEndsAndReversedRanges) {
  EXPECT_EQ(DrawnRange(70, 70, 1.0f).min, 70);
  EXPECT_EQ(DrawnRange(70, 70, 1.0f).max, 70);
  const AmountRange half = DrawnRange(100, 200, 0.5f);
  EXPECT_EQ(half.min, 50);
  EXPECT_EQ(half.max, 99);
  const AmountRange reversed = DrawnRange(20, 10, 1.0f);
  EXPECT_EQ(reversed.min, 11);
  EXPECT_EQ(reversed.max, 20);
}

// The listed chances are those of the claim's own draw: many seeded splits
// land within a point of each listed chance.
TEST(ChestOdds, ListedChancesMatchTheDraw) {
  const content::ChestConfig& chest = *Shipped().chests.Find("chest_3");
  const int level = 5;
  const ChestOdds odds = OddsOf(Shipped().chests, chest, level, kAllDrawable);
  platform::Random random(7);
  constexpr int kDraws = 40000;
  std::map<std::pair<int, int>, int> seen;  // (rarity, count) → times
  for (int i = 0; i < kDraws; ++i) {
    const RaritySplit split = SplitRarities(Shipped().chests, chest, odds.cards, level, random);
    for (Rarity rarity : content::kRarities)
      if (split.Of(rarity) > 0) ++seen[{static_cast<int>(rarity), split.Of(rarity)}];
  }
  for (Rarity rarity : content::kRarities)
    for (const CountChance& c : odds.Of(rarity)) {
      const double share = seen[std::make_pair(static_cast<int>(rarity), c.count)] / double(kDraws);
      EXPECT_NEAR(share, c.chance, 0.01)
          << content::RarityName(rarity) << " ×" << c.count;
    }
}

}  // namespace
}  // namespace tt::chests

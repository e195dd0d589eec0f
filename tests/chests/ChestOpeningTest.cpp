// The chest on show without a scene: what it holds, when it is the level
// chest, and how the claim splits its cards by rarity.

#include "chests/ChestOpening.h"

#include <gtest/gtest.h>

#include "content/ContentTestSources.h"
#include "content/LoadContent.h"
#include "platform/Random.h"

namespace tt::chests {
namespace {

const content::ChestsConfig& Shipped() {
  static const content::Content content = content::LoadContent(content::testing::ShippedDataDir());
  return content.chests;
}

constexpr std::array<bool, 4> kAllDrawable{true, true, true, true};

TEST(ChestOpening, HoldsTheLastChestShownAndKnowsTheLevelChest) {
  ChestOpening opening(Shipped());
  platform::Random random(3);
  const ChestContents& level = opening.ShowLevelChest(5, random);
  EXPECT_TRUE(opening.LevelChestShown());
  EXPECT_EQ(level.atLeastRare, 6);
  const int cards = level.cards;

  // Another reward on show ends the level chest and keeps what it held.
  opening.EndLevelChest();
  EXPECT_FALSE(opening.LevelChestShown());
  EXPECT_EQ(opening.Shown().cards, cards);

  opening.ShowLevelChest(5, random);
  const ChestContents& chest = opening.Show(*Shipped().Find("chest_7"), 5, random);
  EXPECT_FALSE(opening.LevelChestShown());
  EXPECT_EQ(chest.oi, 0);
  EXPECT_EQ(chest.cards, Shipped().CardsAt(*Shipped().Find("chest_7"), 5));
}

TEST(ChestOpening, WithoutContentNothingIsDrawnOrSplit) {
  ChestOpening opening;
  platform::Random random(3);
  opening.Hold({.oi = 4, .cards = 9});
  opening.Show(*Shipped().Find("chest_1"), 5, random);
  EXPECT_EQ(opening.Shown().oi, 4);
  EXPECT_EQ(opening.SplitCards("chest_1", 5, kAllDrawable, random).common, 0);
}

TEST(ChestOpening, TheClaimSplitsTheHeldCardsByTheKindsOdds) {
  ChestOpening opening(Shipped());
  platform::Random random(11);
  struct Case {
    int level;
    const char* kind;
    std::array<bool, 4> drawable;
    RaritySplit expected;
  };
  // chest_6 always gives 48 rare, 16 epic and 1 supreme from level 3; below
  // it every card is common; a rarity the level cannot draw hands its cards down.
  const Case cases[] = {
      {2, "chest_6", kAllDrawable, {80, 0, 0, 0}},
      {3, "chest_6", kAllDrawable, {15, 48, 16, 1}},
      {3, "chest_6", {true, true, true, false}, {15, 48, 17, 0}},
      {3, "no_chest", kAllDrawable, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    opening.Hold({.cards = 80});
    const RaritySplit& split = opening.SplitCards(c.kind, c.level, c.drawable, random);
    EXPECT_EQ(split.common, c.expected.common) << c.kind << " at " << c.level;
    EXPECT_EQ(split.rare, c.expected.rare) << c.kind << " at " << c.level;
    EXPECT_EQ(split.epic, c.expected.epic) << c.kind << " at " << c.level;
    EXPECT_EQ(split.supreme, c.expected.supreme) << c.kind << " at " << c.level;
    EXPECT_EQ(opening.CreditedKind(), c.kind);
  }
}

}  // namespace
}  // namespace tt::chests

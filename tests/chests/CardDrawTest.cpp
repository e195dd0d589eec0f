// Chest and shop card draws: the group split, the choice of cards, the
// rarity split and the shop offer terms, with scripted random draws.

#include "chests/CardDraw.h"
#include "chests/ShopOffers.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <numeric>

#include "content/ContentTestSources.h"
#include "content/LoadContent.h"

namespace tt::chests {
namespace {

using content::Rarity;

// A Random that returns the scripted raw values in turn. An integer draw
// from a … b gives a + value (for values below the span); a real draw gives
// its low end for 0 and its high end for kHigh.
constexpr std::uint32_t kHigh = std::numeric_limits<std::uint32_t>::max();
// The generator's lambda captures this object, so a Scripted must stay where it was built; a
// copy's generator would still read the first object's queue. Running past the script throws,
// which fails the test, but values left over go unnoticed unless the test checks that the queue is
// empty.
struct Scripted {
  std::deque<std::uint32_t> values;
  platform::Random random{std::function<std::uint32_t()>([this] {
    if (values.empty()) throw std::logic_error("the draw asked for more random numbers than scripted");
    const std::uint32_t v = values.front();
    values.pop_front();
    return v;
  })};
  explicit Scripted(std::initializer_list<std::uint32_t> v) : values(v) {}
};

// Loaded on the first call and kept for the rest of the run, so the tests share one catalogue and
// card pointers into it stay valid between calls.
const content::Content& Shipped() {
  static const content::Content content = content::LoadContent(content::testing::ShippedDataDir());
  return content;
}

TEST(CardDrawGroups, SplitsAsTheTableSays) {
  struct Case {
    int cards;
    std::uint32_t choice;  // k − 1; unused up to 15 cards
    std::array<int, 3> groups;
  };
  // The rows sit on both sides of each limit: 15 cards stay whole, 16 to 59 make two groups, 60
  // and more make three. Each positive row adds up to its card count, for example 59 = 53 + 6, so
  // rounding may not lose a copy. Zero and negative counts give three empty groups.
  const Case cases[] = {
      {1, 0, {1, 0, 0}},      {15, 0, {15, 0, 0}},    {16, 0, {6, 10, 0}},    {16, 1, {4, 12, 0}},
      {16, 2, {14, 2, 0}},    {59, 2, {53, 6, 0}},    {60, 0, {12, 18, 30}},  {100, 0, {20, 30, 50}},
      {100, 1, {40, 30, 30}}, {100, 2, {60, 30, 10}}, {0, 0, {0, 0, 0}},      {-4, 0, {0, 0, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.cards);
    Scripted draws{test.choice};
    EXPECT_EQ(SplitIntoGroups(test.cards, draws.random), test.groups);
    EXPECT_EQ(draws.values.empty(), test.cards > 15);  // one draw only when there is a choice
  }
}

// The count must not exceed the number of common cards drawable at level 1, which the catalogue
// test below fixes at 50, because the end of the range is simply begin plus count.
std::vector<const content::CardConfig*> FirstCards(int count) {
  const auto common = DrawableCards(Shipped().cards, Rarity::Common, 1);
  return {common.begin(), common.begin() + count};
}

TEST(CardDrawChoice, GroupsGoToConsecutiveCardsAndWrap) {
  const auto two = FirstCards(2);
  // The groups 20, 30 and 50 start at index 1 and step round the two cards: index 1, then 0, then
  // 1 again. A repeated card is not merged, so there are still three picks.
  Scripted draws{0, 1};  // k = 1 (20/30/50), first card index 1
  const auto picks = DrawRarity(two, Rarity::Common, 100, false, draws.random);
  ASSERT_EQ(picks.size(), 3u);
  EXPECT_EQ(picks[0].card->name, "Card_2");
  EXPECT_EQ(picks[1].card->name, "Card_1");
  EXPECT_EQ(picks[2].card->name, "Card_2");  // only two cards: the third group meets the first's card
  EXPECT_EQ(picks[0].copies + picks[1].copies + picks[2].copies, 100);

  // Fifteen cards need no split choice, so the one scripted value goes straight to the first
  // card's index.
  Scripted single{4};  // 15 cards: one group, to index 4
  const auto one = DrawRarity(FirstCards(10), Rarity::Common, 15, false, single.random);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].card->name, "Card_5");
  EXPECT_EQ(one[0].copies, 15);
}

TEST(CardDrawChoice, IntroductionSendsEveryGroupToTheFirstCard) {
  // Outside the introduction the 7 would start the groups at Card_8.
  Scripted draws{0, 7};
  for (const CardPick& pick : DrawRarity(FirstCards(10), Rarity::Common, 100, true, draws.random))
    EXPECT_EQ(pick.card->name, "Card_1");
}

TEST(CardDrawChoice, NothingToDrawGivesNoPicks) {
  // With an empty script any draw would throw, so these calls also prove that an empty card list
  // and a count of zero or less return before asking for a random number.
  Scripted none{};
  EXPECT_TRUE(DrawRarity({}, Rarity::Rare, 5, false, none.random).empty());
  EXPECT_TRUE(DrawRarity(FirstCards(3), Rarity::Common, 0, false, none.random).empty());
  EXPECT_TRUE(DrawRarity(FirstCards(3), Rarity::Common, -3, false, none.random).empty());
}

TEST(CardDrawCatalogue, DrawableCardsFollowTheLevel) {
  const auto common = DrawableCards(Shipped().cards, Rarity::Common, 1);
  ASSERT_EQ(common.size(), 50u);
  // Index i holds card number i + 1. The tests that expect Card_5 from a scripted index of 4
  // depend on this order.
  for (std::size_t i = 0; i < common.size(); ++i) EXPECT_EQ(common[i]->number, static_cast<int>(i) + 1);
  EXPECT_TRUE(DrawableCards(Shipped().cards, Rarity::Rare, 2).empty());
  EXPECT_FALSE(DrawableCards(Shipped().cards, Rarity::Rare, 3).empty());
  EXPECT_LT(DrawableCards(Shipped().cards, Rarity::Epic, 3).size(), DrawableCards(Shipped().cards, Rarity::Epic, 99).size());
}

// The kind must exist in the shipped data, because the result of Find is dereferenced at once.
const content::ChestConfig& ChestKind(const char* kind) { return *Shipped().chests.Find(kind); }

TEST(CardDrawRarities, SplitsByTheChestOdds) {
  const content::ChestsConfig& chests = Shipped().chests;
  {
    // The empty script shows that below level 3 the split uses no chance at all.
    Scripted none{};
    const RaritySplit split = SplitRarities(chests, ChestKind("chest_6"), 80, 2, none.random);
    EXPECT_EQ(split.common, 80);  // below level 3 every card is common
    EXPECT_EQ(split.rare + split.epic + split.supreme, 0);
  }
  {
    // The highest draws make each chance of an extra card fail, leaving the guaranteed part: 1 +
    // 16 + 48 = 65 cards, and common takes the remaining 80 - 65 = 15.
    Scripted draws{kHigh, kHigh, kHigh};
    const RaritySplit split = SplitRarities(chests, ChestKind("chest_6"), 80, 3, draws.random);
    EXPECT_EQ(split.supreme, 1);
    EXPECT_EQ(split.epic, 16);
    EXPECT_EQ(split.rare, 48);
    EXPECT_EQ(split.common, 15);
  }
  {
    // The lowest draws win the extra cards, so rare rises to 7 against 6 in the unlucky run below.
    // Common is again what remains: 20 - 1 - 1 - 7 = 11.
    Scripted lucky{0, 0, 0};  // every test passes
    const RaritySplit split = SplitRarities(chests, ChestKind("chest_3"), 20, 5, lucky.random);
    EXPECT_EQ(split.supreme, 1);
    EXPECT_EQ(split.epic, 1);
    EXPECT_EQ(split.rare, 7);
    EXPECT_EQ(split.common, 11);
    Scripted unlucky{kHigh, kHigh, kHigh};
    EXPECT_EQ(SplitRarities(chests, ChestKind("chest_3"), 20, 5, unlucky.random).rare, 6);
  }
  {
    // These two chests put all their cards into one rarity, and the empty script shows that they
    // need no draw for it.
    Scripted none{};
    EXPECT_EQ(SplitRarities(chests, ChestKind("chest_7"), 13, 5, none.random).epic, 13);
    EXPECT_EQ(SplitRarities(chests, ChestKind("chest_8"), 13, 5, none.random).supreme, 13);
  }
}

TEST(CardDrawRarities, OddsAboveTheChestsCardsLeaveNoCommonBelowZero) {
  Scripted draws{0, 0, 0};
  // The rare count alone is above the ten cards asked for. It is not cut back; common stops at
  // zero instead of going to -22 or lower, so a split can hold more cards than were requested.
  const RaritySplit split = SplitRarities(Shipped().chests, ChestKind("chest_5"), 10, 20, draws.random);
  EXPECT_EQ(split.rare, 32);
  EXPECT_EQ(split.common, 0);
}

TEST(CardDrawChest, UndrawableRarityHandsItsCardsDown) {
  // At level 2 no rare card can be drawn; the three rare cards become common.
  RaritySplit split;
  split.common = 2;
  split.rare = 3;
  Scripted draws{0, 0};
  const auto picks = DrawChestCards(Shipped().cards, split, 2, false, draws.random);
  // The copies are summed over the picks, so the test holds whether the 2 + 3 cards come as one
  // pick or as two.
  int copies = 0;
  for (const CardPick& pick : picks) {
    EXPECT_EQ(pick.rarity, Rarity::Common);
    copies += pick.copies;
  }
  EXPECT_EQ(copies, 5);
}

TEST(CardDrawChest, DrawsCommonRareEpicSupremeInOrder) {
  RaritySplit split;
  split.common = 3;
  split.rare = 2;
  split.epic = 1;
  split.supreme = 1;
  // Each rarity has fewer than 16 cards, so none needs a split choice and each takes one draw, for
  // its first card.
  Scripted draws{0, 0, 0, 0};
  const auto picks = DrawChestCards(Shipped().cards, split, 99, false, draws.random);
  ASSERT_EQ(picks.size(), 4u);
  EXPECT_EQ(picks[0].rarity, Rarity::Common);
  EXPECT_EQ(picks[1].rarity, Rarity::Rare);
  EXPECT_EQ(picks[2].rarity, Rarity::Epic);
  EXPECT_EQ(picks[3].rarity, Rarity::Supreme);
  for (const CardPick& pick : picks) EXPECT_EQ(pick.card->rarity, pick.rarity);
}

TEST(ShopOffers, TermsFollowTheLevel) {
  struct Case {
    OfferKind kind;
    int level;
    // The kind really offered, which differs from the requested one when the level is too low for
    // supreme cards.
    OfferKind becomes;
    int count, price;
    bool forGold;
  };
  // Prices follow the count: 30 common cards at 10 each cost 300, and 2 supreme cards for gold at
  // 2000 each cost 4000. Supreme falls back to epic up to level 29, and at level 101 the kind
  // stays but count and price drop to zero.
  const Case cases[] = {
      {OfferKind::Common, 1, OfferKind::Common, 10, 100, false},
      {OfferKind::Common, 25, OfferKind::Common, 30, 300, false},
      {OfferKind::Rare, 25, OfferKind::Rare, 9, 900, false},
      {OfferKind::Epic, 19, OfferKind::Epic, 1, 1000, false},
      {OfferKind::Epic, 100, OfferKind::Epic, 5, 5000, false},
      {OfferKind::Supreme, 29, OfferKind::Epic, 2, 2000, false},
      {OfferKind::Supreme, 30, OfferKind::Supreme, 1, 40000, false},
      {OfferKind::Supreme, 90, OfferKind::Supreme, 3, 120000, false},
      {OfferKind::SupremeForGold, 29, OfferKind::EpicForGold, 2, 50, true},
      {OfferKind::SupremeForGold, 60, OfferKind::SupremeForGold, 2, 4000, true},
      {OfferKind::Epic, 101, OfferKind::Epic, 0, 0, false},
      {OfferKind::Supreme, 101, OfferKind::Supreme, 0, 0, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(test.kind) << " at level " << test.level);
    const OfferTerms terms = TermsOfOffer(test.kind, test.level);
    EXPECT_EQ(terms.kind, test.becomes);
    EXPECT_EQ(terms.count, test.count);
    EXPECT_EQ(terms.price, test.price);
    EXPECT_EQ(terms.forGold, test.forGold);
  }
}

TEST(ShopOffers, KindOfEachOffer) {
  // The values 49 and 50 lie on either side of the even split between two kinds. Offers 1, 3 and 4
  // take one draw per call, while offers 0 and 2 have a fixed kind and take none, so the eight
  // calls use exactly six values.
  Scripted draws{49, 50, 49, 50, 49, 50};
  EXPECT_EQ(DrawOfferKind(0, draws.random), OfferKind::Common);
  EXPECT_EQ(DrawOfferKind(1, draws.random), OfferKind::Common);
  EXPECT_EQ(DrawOfferKind(1, draws.random), OfferKind::Rare);
  EXPECT_EQ(DrawOfferKind(2, draws.random), OfferKind::Rare);
  EXPECT_EQ(DrawOfferKind(3, draws.random), OfferKind::Epic);
  EXPECT_EQ(DrawOfferKind(3, draws.random), OfferKind::Supreme);
  EXPECT_EQ(DrawOfferKind(4, draws.random), OfferKind::EpicForGold);
  EXPECT_EQ(DrawOfferKind(4, draws.random), OfferKind::SupremeForGold);
  EXPECT_TRUE(draws.values.empty());
  Scripted none{};
  EXPECT_EQ(DrawOfferCard({}, none.random), nullptr);
}

}  // namespace
}  // namespace tt::chests

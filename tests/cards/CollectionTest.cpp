// The collection window: which cards it lists where, how a found card's view
// reads, the two filters, opening cards from it, and closing and reopening.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "CardsFixture.h"
#include "content/CardsConfig.h"

namespace tt::testing {
namespace {

using ::testing::ElementsAre;

// Both ends are included, so Range(1, 50) holds fifty numbers. A start beyond the end gives an
// empty list.
std::vector<int> Range(int from, int to) {
  std::vector<int> numbers;
  for (int n = from; n <= to; ++n) numbers.push_back(n);
  return numbers;
}

TEST_F(CardsTest, ANewGameListsOnlyTheCardsOfLevelOneAllNotFound) {
  load();
  ASSERT_TRUE(tap("Button_all_cards"));
  EXPECT_EQ(game.text("Count_cards"), "0/85");
  EXPECT_TRUE(open().empty());
  EXPECT_EQ(notOpen(), Range(1, 50));  // the producers' cards, from level 1
  // Locked cards are read from all_cards_on_table, the container that a showing moves the other
  // cards out of. The 35 left there and the 50 listed make up the 85 of the count.
  EXPECT_EQ(locked(), Range(51, 85));
  // A view has a separate part for each of its states, found, not found and locked, so the other
  // two must be off when one shows.
  EXPECT_TRUE(card(3).notFoundPart->shown());
  EXPECT_FALSE(card(3).foundPart->activeSelf());
  EXPECT_FALSE(card(3).lockedPart->activeSelf());
  // A locked card shows the rank from which it comes.
  EXPECT_TRUE(card(51).lockedPart->activeSelf());
  EXPECT_EQ(card(51).rankLabel->text(), "Rank 3");
  EXPECT_EQ(game.node("AllCards").scale().x, 1);
}

TEST_F(CardsTest, APromotableCardShowsItsCopiesFullWithBothMarksAndABlueLevel) {
  // Rank decides whether a card is listed at all, even with copies saved: in the new game above
  // Card_72 is among the locked ones.
  playerLevel(3);
  give("Card_72", 3, 1);  // epic: 2 copies at level 1
  load();
  manager().cardCollection.OpenAllCards();
  const CardsOnTable& c = card(72);
  EXPECT_THAT(open(), ElementsAre(72));
  EXPECT_EQ(game.text("Count_cards"), "1/85");
  EXPECT_EQ(c.copiesLabel->text(), "3/2");
  // The fill stops at full: 3 copies of 2 would otherwise give 1.5.
  EXPECT_EQ(c.copiesFill->fill(), 1.0f);
  EXPECT_EQ(c.levelLabel->text(), "Level 1");
  EXPECT_TRUE(c.promotableMark_1->activeSelf());
  EXPECT_TRUE(c.promotableMark_2->activeSelf());
  // Blue takes the place of the rarity colour while a card can be promoted; the next colour test
  // expects magenta for this same card at its highest level.
  EXPECT_EQ(c.levelLabel->colour(), (Colour{0, 0, 1, 1}));
  EXPECT_TRUE(c.rarityFrame->node().activeSelf());
  EXPECT_EQ(c.rarityFrame->picture(), "Color_EPIC");
}

// "Rank" is the player's alone: a card's step reads as its level, in both
// languages, while a locked card still names the rank it waits for.
TEST_F(CardsTest, AFoundCardShowsItsLevelAndALockedOneTheRankItNeeds) {
  // Saved before load(), so the labels are built in this language from the start.
  store().setString(state::keys::kLanguage, "Russian");
  give("Card_1", 2, 2);
  load();
  manager().cardCollection.OpenAllCards();
  EXPECT_EQ(card(1).levelLabel->text(), "Уровень 2");
  EXPECT_EQ(card(51).rankLabel->text(), "Ранг 3");
}

struct ColourCase {
  int number;
  int copies, level;
  const char* copiesText;
  Colour colour;
};

TEST_F(CardsTest, ACardAtItsHighestLevelCountsAgainstTheLastEntryInItsRarityColour) {
  // A rank high enough to unlock the rare, epic and supreme cards below, which would otherwise
  // stay out of the open list.
  playerLevel(99);
  // With no further level to pay for, the count keeps the last need as its second number, so 40
  // copies read 40/32 instead of losing the part after the slash. The common card comes last, in
  // white.
  const ColourCase cases[] = {{72, 40, 6, "40/32", {1, 0, 1, 1}},    // epic, 6 levels
                              {57, 200, 8, "200/200", {1, 1, 0, 1}},  // rare, 8 levels
                              {81, 9, 5, "9/8", {1, 0, 0, 1}},        // supreme, 5 levels
                              {5, 3000, 10, "3000/2200", {1, 1, 1, 1}}};
  for (const ColourCase& c : cases) give("Card_" + std::to_string(c.number), c.copies, c.level);
  load();
  manager().cardCollection.OpenAllCards();
  for (const ColourCase& c : cases) {
    const CardsOnTable& view = card(c.number);
    EXPECT_EQ(view.copiesLabel->text(), c.copiesText) << c.number;
    EXPECT_EQ(view.levelLabel->colour(), c.colour) << c.number;
    // Each case holds at least the copies shown as needed, exactly 200 of 200 for Card_57, yet no
    // mark may appear because no level is left.
    EXPECT_FALSE(view.promotableMark_1->activeSelf()) << c.number;
    EXPECT_FALSE(view.promotableMark_2->activeSelf()) << c.number;
  }
}

TEST_F(CardsTest, TooFewCopiesShowAPartialFillAndTheRarityColour) {
  give("Card_2", 2, 1);  // producer cards need 3 copies at level 1
  load();
  manager().cardCollection.OpenAllCards();
  EXPECT_EQ(card(2).copiesLabel->text(), "2/3");
  // The fill is the plain share of copies held, 2 of 3, and must be computed without integer
  // division, which would give 0.
  EXPECT_FLOAT_EQ(card(2).copiesFill->fill(), 2.0f / 3.0f);
  EXPECT_EQ(card(2).levelLabel->colour(), Colour::white());
  EXPECT_FALSE(card(2).promotableMark_1->activeSelf());
}

TEST_F(CardsTest, TheIndustryFilterGroupsByIndustryAndTheRarityFilterRestoresNumbers) {
  playerLevel(3);
  give("Card_11", 1, 1);  // industry 2
  give("Card_56", 1, 1);  // industry 1
  give("Card_1", 1, 1);   // industry 1
  // Level 0 means not found, even though both keys have been written, so this card must not turn
  // up in the open list.
  give("Card_57", 0, 0);  // industry 1, not found
  load();
  manager().cardCollection.OpenAllCards();
  EXPECT_THAT(open(), ElementsAre(1, 11, 56));
  ASSERT_TRUE(tap("Filter_to_industry"));
  // Industry comes first and number second, so Card_56 of industry 1 moves ahead of Card_11 of
  // industry 2.
  EXPECT_THAT(open(), ElementsAre(1, 56, 11));
  const std::vector<int> notFound = notOpen();
  // An empty range counts as sorted, so without this the order checks below could pass on nothing.
  ASSERT_FALSE(notFound.empty());
  // Every not-found card of industry 1 comes before any of industry 2.
  auto industry = [this](int n) { return card(n).filterCategory; };
  // Compares industries only; the order of numbers within one industry is not checked here.
  EXPECT_TRUE(std::is_sorted(notFound.begin(), notFound.end(), [&](int a, int b) { return industry(a) < industry(b); }));
  EXPECT_TRUE(game.shown("Filter_industry"));
  EXPECT_FALSE(game.shown("Filter_rarity"));
  ASSERT_TRUE(tap("Filter_to_rarity"));
  EXPECT_THAT(open(), ElementsAre(1, 11, 56));
  const std::vector<int> byNumber = notOpen();
  EXPECT_TRUE(std::is_sorted(byNumber.begin(), byNumber.end()));
  EXPECT_TRUE(game.shown("Filter_rarity"));
  EXPECT_FALSE(game.shown("Filter_industry"));
}

TEST_F(CardsTest, ALockedCardSaysWhatUnlocksItAndAnAvailableOneOpensItsWindow) {
  load();
  manager().cardCollection.OpenAllCards();
  ASSERT_TRUE(tap(card(60).node()));
  game.seconds(0.5);
  EXPECT_EQ(manager().cardCollection.Current(), nullptr);  // nothing to promote or read bonuses from
  EXPECT_EQ(game.node("CardInfoEpic").scale().x, 1);
  EXPECT_EQ(game.text("CardInfoEpic_title"), game.services().localisation.text("Card_60_name"));
  EXPECT_TRUE(game.shown("CardInfoEpic_unlock"));
  // The rank in the text is taken from the card itself, so the test holds if the catalogue moves
  // the card to another rank that is still locked.
  EXPECT_EQ(game.text("CardInfoEpic_unlock"), "Unlocks at player Rank " + std::to_string(card(60).fromLevelPlayer));
  EXPECT_EQ(game.node("CardInfoEpic_picture").image()->colour(), cards::kNotFoundGrey);
  // These rows describe a level, an effect or a promotion, none of which a locked card offers yet.
  for (const char* row : {"CardInfoEpic_level", "CardInfoEpic_until", "CardInfoEpic_effect", "CardInfoEpic_promote"})
    EXPECT_FALSE(game.shown(row)) << row;
  manager().cardCollection.CloseCardInfoEpic();
  game.seconds(1);

  // The same window for a card the rank can draw has its rows back.
  ASSERT_TRUE(tap(card(4).node()));
  EXPECT_EQ(manager().cardCollection.Current(), &card(4));
  EXPECT_EQ(game.node("CardInfoEpic").scale().x, 1);
  EXPECT_EQ(game.text("CardInfoEpic_title"), "Farmer");
  // Card_4 has no copies and level 0, so its effect reads as the neutral factor x1 and the
  // promotion stays hidden.
  EXPECT_EQ(game.text("CardInfoEpic_value"), "x1");
  EXPECT_EQ(game.text("CardInfoEpic_rarity"), "COMMON");
  EXPECT_FALSE(game.shown("CardInfoEpic_promote"));
  EXPECT_FALSE(game.shown("CardInfoEpic_unlock"));
  EXPECT_TRUE(game.shown("CardInfoEpic_until"));
  EXPECT_TRUE(game.shown("CardInfoEpic_effect"));
  EXPECT_TRUE(game.shown("CardInfoEpic_level"));
  EXPECT_EQ(game.node("CardInfoEpic_picture").image()->colour(), Colour::white());
}

TEST_F(CardsTest, ClosingAndReopeningFindsEveryCardAgain) {
  give("Card_1", 1, 1);
  load();
  // Repeated because each showing moves cards between containers. One left behind by a close would
  // be missing from the sums of the next round, where 1 open, 49 not found and 35 locked must
  // again make 85.
  for (int round = 0; round < 3; ++round) {
    manager().cardCollection.OpenAllCards();
    ASSERT_TRUE(tap("Filter_to_industry"));
    EXPECT_EQ(open().size() + notOpen().size() + locked().size(), 85u) << round;
    EXPECT_EQ(open().size(), 1u) << round;
    EXPECT_EQ(notOpen().size(), 49u) << round;
    ASSERT_TRUE(tap("AllCards_close"));
    EXPECT_TRUE(open().empty());
    EXPECT_EQ(locked().size(), 85u);
  }
}

// Regression: a rebuild while the window is open (after a chest) missed
// every card the showing had moved out of all_cards_on_table.
TEST_F(CardsTest, ARebuildWhileOpenFindsEveryCard) {
  load();
  manager().cardCollection.OpenAllCards();
  // This changes only the saved keys. The views follow when the rebuild on the next line reads
  // them, which moves Card_2 to the open list and leaves 50 - 1 = 49 not found.
  give("Card_2", 1, 1);
  manager().SetUpCardsInCollection();
  EXPECT_THAT(open(), ElementsAre(2));
  EXPECT_EQ(notOpen().size(), 49u);
  EXPECT_EQ(game.text("Count_cards"), "1/85");
}

TEST_F(CardsTest, OpeningAnotherTabPutsTheCardsBack) {
  load();
  manager().cardCollection.OpenAllCards();
  game.frames(2);
  ASSERT_TRUE(tap("Button_comrades"));
  // The list of not-found cards has to empty together with its container, or it would go on naming
  // cards that are no longer shown.
  EXPECT_TRUE(manager().cardCollection.NotFound().empty());
  EXPECT_EQ(locked().size(), 85u);
}

TEST_F(CardsTest, TheStartUpGivesEveryCardItsPictureIconsAndFrame) {
  load();
  game.frames(1);
  const CardsOnTable& epic = card(66);
  EXPECT_EQ(epic.picture->picture(), "Card_66");
  // The found and not-found parts have an icon each, and both take the picture named by the card's
  // what_update.
  EXPECT_EQ(epic.whatUpdateFound->picture(), epic.what_update);
  EXPECT_EQ(epic.whatUpdateNotFound->picture(), epic.what_update);
  EXPECT_EQ(epic.rarityFrame->picture(), "Color_EPIC");
  EXPECT_TRUE(epic.rarityFrame->node().activeSelf());
  // The common card keeps its frame hidden, while the epic one above shows it.
  EXPECT_FALSE(card(1).rarityFrame->node().activeSelf());
  // The catalogue lists hold the views, producers' cards in producer order.
  ASSERT_EQ(manager().cardCollection.cards_common.size(), 50u);
  // The list counts from 0 and producer() from 1, so entry 0 must match producer 1. A catalogue in
  // another order would pair cards with the wrong producers.
  for (std::size_t i = 0; i < 50; ++i) EXPECT_EQ(manager().cardCollection.cards_common[i]->cardName(), producer(static_cast<int>(i) + 1).producerName());
  // The three rarer lists share the remaining 85 - 50 = 35 cards.
  EXPECT_EQ(manager().cardCollection.cards_rare.size() + manager().cardCollection.cards_epic.size() + manager().cardCollection.cards_supreme.size(), 35u);
}

}  // namespace
}  // namespace tt::testing

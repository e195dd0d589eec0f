// A card level in the whole game: what BonusFromCards charges, what it
// writes, what it refreshes on the table and the comrades panel, and the
// card windows opened from a producer.

#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "platform/Commands.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// Runs the level-up through the named command instead of calling the collection directly, then
// checks the saved values, the live producer, the table and a restart in turn.
TEST_F(CardsTest, AFoundProducerCardRunsItsProducerWithoutTaps) {
  load();
  ObjectBehaviour& first = producer(1);
  ASSERT_FALSE(first.isAuto);
  const std::string potatoBefore = game.text("All_potato_1");
  store().setInt(keys::cardCount("Card_1"), 1);  // what a draw adds before the level
  ASSERT_TRUE(game.scene().commands().invoke(*manager().cam, "GamesManager.SetUpOnlyCard", {std::string("Card_1")}));

  EXPECT_EQ(store().getString(keys::isAuto("Card_1")), "yes");
  EXPECT_EQ(store().getInt(keys::level("Card_1")), 1);
  EXPECT_TRUE(first.isAuto);
  EXPECT_EQ(first.speed, "x2");
  // Speed x2 halves the cycle: half a second here, where x1 would take one.
  EXPECT_FLOAT_EQ(first.timeForNewObject, 0.5f);
  // The card on the table: its marker with the effect, no longer the not-found button.
  EXPECT_TRUE(first.bonusCardImage->shown());
  EXPECT_EQ(game.text("Card_1/Open/Card_marker/Card_effect"), "x2");
  EXPECT_FALSE(game.node("Card_1/Open/Card_not_found").activeSelf());
  EXPECT_TRUE(game.node("Card_2/Open/Card_not_found").activeSelf());

  // Long enough for four cycles of 0.5 s. Nothing is tapped in between, so a changed count can
  // only come from the producer running by itself.
  game.seconds(2.1);
  EXPECT_NE(game.text("All_potato_1"), potatoBefore);
  EXPECT_GE(store().getString(keys::allCount("All_potato_1")).size(), 1u);

  // Auto mode comes back from the saved flag.
  game.restart();
  game.frames(2);
  // The producer is taken from the manager again after the restart; `first` refers to the one from
  // before it.
  EXPECT_TRUE(game.manager().allObjects.front()->isAuto);
}

// The level is applied without comparing cost and balance: 20 less 50 leaves -30, both on screen
// and in the store. The spending counters record the full 50 and one card.
TEST_F(CardsTest, AFirstCopyIsChargedTheSharedCostEvenAboveTheBalance) {
  load();
  game.setBalance(economy::Currency::OI, 20);
  // Entry 0 is the cost that card 3 pays for its first level, so the list is not indexed by card
  // number.
  manager().cardCollection.crystalForLevelUp.at(0) = 50;
  manager().cardCollection.BonusFromCards(card(3));
  EXPECT_EQ(game.text("All_OI"), "-30");
  EXPECT_EQ(store().getInt(keys::kOI), -30);
  EXPECT_EQ(store().getString(keys::kAllOIAllCountMinus), "50 ");
  EXPECT_EQ(store().getString(keys::kCardsAllCountMinus), "1 ");
  EXPECT_EQ(store().getInt(keys::level("Card_3")), 1);
}

// The group's factor is stored under the bare group name. Producer 1 belongs to Cards_1 and its
// yield per cycle follows the new power, 4 for x4, while producer 11 is outside the group and must
// stay at x1.
TEST_F(CardsTest, AGroupPowerCardRaisesThePowerOfItsGroupOnly) {
  load();
  manager().cardCollection.BonusFromCards(card(51));  // Cards_1
  EXPECT_EQ(store().getInt("Cards_1"), 2);
  EXPECT_EQ(producer(1).power, "x4");
  EXPECT_EQ(producer(1).countPrevioslyForOne, "4 ");
  EXPECT_EQ(producer(11).power, "x1");
}

TEST_F(CardsTest, AComradesCardRefreshesTheComradeRates) {
  load();
  // Read before the card is applied, so that the later +2/sec is known to be the card's doing and
  // not the starting rate.
  EXPECT_EQ(game.text("Comrades_gain_1"), "+1/sec");
  manager().cardCollection.BonusFromCards(card(57));  // Cards_1, odd: comrades
  EXPECT_EQ(store().getInt(keys::groupComrades("Cards_1")), 2);
  EXPECT_EQ(game.text("Comrades_gain_1"), "+2/sec");
  EXPECT_EQ(game.text("Comrades_gain_2"), "+2/sec");  // biome 2 starts at 2 and keeps its factor
}

TEST_F(CardsTest, DiscountChanceAndBonusCardsShowInTheProducersStats) {
  load();
  EXPECT_EQ(producer(1).discount, "x1");
  EXPECT_EQ(producer(1).chance, "1%");
  EXPECT_EQ(producer(1).bonus, "x3");  // a bonus cycle delivers group 2 + all 1
  // One card for each of the three stats, all acting on producer 1's group. The bonus goes from 2
  // + 1 = 3 to 5, which fits a group part of 4 with the shared part still 1.
  for (int number : {71, 56, 72}) {
    manager().cardCollection.BonusFromCards(card(number));
  }
  EXPECT_EQ(producer(1).discount, "x10");
  EXPECT_EQ(producer(1).chance, "5%");
  EXPECT_EQ(producer(1).bonus, "x5");
  EXPECT_EQ(producer(11).discount, "x1");
  // The discounted price is worked out again by this check, so it has to run before discountPotato
  // is read. Producer 2 shares the group and so gets the same x10.
  producer(2).CheckMoneyButton();
  EXPECT_EQ(producer(2).discountPotato, "30 ");  // 300 ÷ 10
}

// The producer is open but its card has not been found, so the window describes the producer with
// an empty level, the neutral value x1 and a darkened picture. It offers no promotion and does not
// claim the highest level either.
TEST_F(CardsTest, TheCardWindowOfAProducerWhoseCardIsNotFound) {
  store().setString(keys::isOpen("Card_2"), "yes");
  store().setString(keys::isOpenFirst("Card_2"), "yes");
  load();
  ASSERT_TRUE(tap("Card_2/Open/Card_not_found"));
  EXPECT_EQ(game.node("CardInfo").scale().x, 1);
  EXPECT_EQ(game.text("CardInfo_title"), "Sprout");
  EXPECT_EQ(game.text("CardInfo_producer_name"), "Sprout");
  EXPECT_EQ(game.text("CardInfo_produces"), "Seed Potato");
  EXPECT_EQ(game.text("CardInfo_industry"), "Farm");
  EXPECT_EQ(game.text("CardInfo_value"), "x1");
  EXPECT_EQ(game.text("CardInfo_level"), "");
  EXPECT_EQ(game.node("CardInfo_picture").image()->colour(), (Colour{0.35f, 0.35f, 0.35f, 1}));
  EXPECT_TRUE(game.shown("CardInfo_cost_previosly"));
  EXPECT_EQ(game.text("CardInfo_cost_previosly_value"), "10");
  EXPECT_EQ(game.text("CardInfo_stat_power_caption"), "Power");
  EXPECT_EQ(game.text("CardInfo_stat_speed_value"), "x1");
  EXPECT_FALSE(game.shown("CardInfo_promote"));
  EXPECT_FALSE(game.shown("CardInfo_highest"));
  ASSERT_TRUE(tap("CardInfo_close"));
  game.seconds(0.5);
  EXPECT_EQ(game.node("CardInfo").scale().x, 0);
}

// Three copies at level 1 meet the requirement of 3, shown as 3/3, and that brings up the
// promotion with its cost and the step from x2 to x4. Compare the rare card below, which has 1/3
// and offers none.
TEST_F(CardsTest, TheCardWindowOfAFoundProducerCardOffersItsPromotion) {
  give("Card_1", 3, 1);
  store().setString(keys::isAuto("Card_1"), "yes");
  load();
  ASSERT_TRUE(tap("Card_1/Open/Card_marker"));
  EXPECT_EQ(game.text("CardInfo_level"), "1");
  EXPECT_EQ(game.text("CardInfo_copies"), "3/3");
  EXPECT_EQ(game.text("CardInfo_value"), "x2");
  EXPECT_TRUE(game.shown("CardInfo_value_mark"));
  EXPECT_EQ(game.node("CardInfo_picture").image()->colour(), Colour::white());
  EXPECT_FALSE(game.shown("CardInfo_cost_previosly"));  // the first producer pays no units
  EXPECT_TRUE(game.shown("CardInfo_promote"));
  EXPECT_EQ(game.text("CardInfo_promote_cost"), "10");
  EXPECT_EQ(game.text("CardInfo_promote_caption"), "Promote");
  EXPECT_TRUE(game.shown("CardInfo_next_value"));
  EXPECT_EQ(game.text("CardInfo_next_value"), "x4");
  EXPECT_FALSE(game.shown("CardInfo_highest"));
}

TEST_F(CardsTest, TheCollectionWindowOfARareCardShowsItsRarityAndEffect) {
  playerLevel(5);
  give("Card_58", 1, 0);
  load();
  // The card was given at level 0; this call applies its first level, which is why the window can
  // show a 5% effect.
  manager().cardCollection.BonusFromCards(card(58));  // Cards_2, even: chance
  // The collection has to be open before its card can be tapped. The tap goes to the collection's
  // own node for the card, not to a producer on the table, and so opens CardInfoEpic instead of
  // CardInfo.
  manager().cardCollection.OpenAllCards();
  ASSERT_TRUE(tap(card(58).node()));
  EXPECT_EQ(game.text("CardInfoEpic_rarity"), "RARE");
  EXPECT_EQ(game.node("CardInfoEpic_rarity").label()->colour(), (Colour{1, 1, 0, 1}));
  EXPECT_TRUE(game.shown("CardInfoEpic_frame"));
  // The mark beside the value appears for a producer's speed multiplier but not for a percentage
  // such as this chance.
  EXPECT_FALSE(game.shown("CardInfoEpic_value_mark"));
  EXPECT_EQ(game.text("CardInfoEpic_value"), "5%");
  EXPECT_EQ(game.text("CardInfoEpic_copies"), "1/3");
  EXPECT_FALSE(game.shown("CardInfoEpic_promote"));
  EXPECT_FALSE(game.shown("CardInfoEpic_next_value"));
  EXPECT_FALSE(game.shown("CardInfoEpic_highest"));
}

}  // namespace
}  // namespace tt::testing

// Promotion in the whole game: from a producer's card on the table and from
// the collection, what it charges and counts, what the producer gains, the
// result window, too little OI (the shop opens), the highest level, a card
// whose own copies table differs from the shared one, and the window of a
// shop offer's card.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/SectionNamed.h"
#include "CardsFixture.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Commands.h"
#include "presentation/Translate.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

class PromotionTest : public CardsTest {
 protected:
  // The tables of the edge case: copies 4 and 10 at levels 1 and 2, a cost
  // of 300 at level 2. A producer's card carries the shared tables as its
  // own, as the content requires.
  void sharedTables() {
    manager().cardCollection.copiesForLevelUp = {1, 4, 10};
    manager().cardCollection.crystalForLevelUp = {0, 200, 300};
    card(1).copiesForLevelUp = manager().cardCollection.copiesForLevelUp;
  }
  void oi(const char* amount) { store().setString(keys::kAllOI, amount); }
  // Card_1 found at `level` with `copies`: its producer runs by itself and shows its card.
  void firstCard(int copies, int level) {
    give("Card_1", copies, level);
    store().setString(keys::isAuto("Card_1"), "yes");
  }
  void openFirstCard() {
    ASSERT_TRUE(tap("Card_1/Open/Card_marker"));
    ASSERT_EQ(game.node("CardInfo").scale().x, 1);
  }
  bool played(std::string_view clip) {
    const auto& sounds = game.services().audio.played();
    return std::any_of(sounds.begin(), sounds.end(), [&](const auto& s) { return s.clip == clip; });
  }
};

TEST_F(PromotionTest, AProducersCardGoesUpALevelAndItsProducerTwiceAsFast) {
  firstCard(10, 2);
  oi("500");
  load();
  sharedTables();
  openFirstCard();
  EXPECT_EQ(game.text("CardInfo_copies"), "10/10");
  EXPECT_EQ(game.text("CardInfo_promote_cost"), "300");
  EXPECT_EQ(game.text("CardInfo_next_value"), "x8");
  EXPECT_EQ(producer(1).speed, "x4");

  ASSERT_TRUE(tap("CardInfo_promote"));
  EXPECT_EQ(store().getInt(keys::level("Card_1")), 3);
  EXPECT_EQ(store().getInt(keys::cardCount("Card_1")), 10);  // copies are never spent
  EXPECT_EQ(game.text("All_OI"), "200");
  EXPECT_EQ(store().getInt(keys::kOI), 200);
  EXPECT_EQ(store().getString(keys::kAllOIAllCountMinus), "300 ");
  EXPECT_EQ(store().getString(keys::kCardsAllCountMinus), "1 ");
  // The producer: a cycle of 1 s halved three times, its speed and its card's effect.
  EXPECT_EQ(producer(1).speed, "x8");
  EXPECT_FLOAT_EQ(producer(1).timeForNewObject, 0.125f);
  EXPECT_EQ(game.text("Card_1/Open/Card_marker/Card_effect"), "x8");
  // The window shows the new level, now at the top of these tables.
  EXPECT_EQ(game.text("CardInfo_level"), "3");
  EXPECT_EQ(game.text("CardInfo_value"), "x8");
  EXPECT_EQ(game.text("CardInfo_stat_speed_value"), "x8");
  EXPECT_FALSE(game.shown("CardInfo_promote"));
  EXPECT_TRUE(game.shown("CardInfo_highest"));

  // The result: the card, what it improves, the effect before and after.
  EXPECT_EQ(game.node("Promote_card").scale().x, 1);
  EXPECT_TRUE(game.node("Promote_card").animator()->getBool("isOpen"));
  EXPECT_TRUE(played("levelup"));
  EXPECT_EQ(game.text("Promote_card_name"), "Seed Potato");
  EXPECT_EQ(game.node("Promote_card_picture").image()->picture(), "Card_1");
  EXPECT_EQ(game.node("Promote_card_icon").image()->picture(), "SPEED");
  EXPECT_EQ(game.text("Promote_card_caption"), "Speed");
  EXPECT_EQ(game.text("Promote_card_value"), "x4");
  EXPECT_EQ(game.text("Promote_card_next_value"), "x8");
  ASSERT_TRUE(tap("Promote_card_close"));
  EXPECT_EQ(game.node("Promote_card").scale().x, 0);
  EXPECT_FALSE(game.node("Promote_card").animator()->getBool("isOpen"));

  game.restart();  // the level and its speed are kept
  game.frames(2);
  EXPECT_EQ(game.manager().allObjects.front()->speed, "x8");
}

TEST_F(PromotionTest, OneOIBelowTheCostOpensTheShopAtOIAndChangesNothing) {
  firstCard(10, 2);
  oi("299");
  load();
  sharedTables();
  openFirstCard();
  ASSERT_TRUE(tap("CardInfo_promote"));
  game.frames(2);
  EXPECT_EQ(game.node("Shop").scale().x, 1);
  EXPECT_EQ(game.node("CardInfo").scale().x, 1);
  EXPECT_EQ(SectionNamed(*manager().shopOwner.view.list, manager().shopOwner.view.list->scroll()->revealed().target), "Shop_oi");
  EXPECT_EQ(game.node("Promote_card").scale().x, 0);
  EXPECT_EQ(store().getInt(keys::level("Card_1")), 2);
  EXPECT_EQ(game.text("All_OI"), "299");
  EXPECT_EQ(store().getString(keys::kAllOIAllCountMinus, "0"), "0");
  EXPECT_EQ(store().getString(keys::kCardsAllCountMinus, "0"), "0");
  EXPECT_EQ(producer(1).speed, "x4");
  EXPECT_TRUE(game.shown("CardInfo_promote"));  // still offered, for when the OI is there
  ASSERT_TRUE(tap("Shop_close"));
  game.seconds(0.5);
  EXPECT_EQ(game.node("Shop").scale().x, 0);
  EXPECT_EQ(game.node("CardInfo").scale().x, 1);  // back to the card
}

TEST_F(PromotionTest, AtTheHighestLevelNothingHappensAndTheWindowSaysSo) {
  const int highest = 10;  // the length of the shared tables
  firstCard(100000, highest);
  load();
  ASSERT_EQ(manager().cardCollection.copiesForLevelUp.size(), static_cast<std::size_t>(highest));
  openFirstCard();
  EXPECT_FALSE(game.shown("CardInfo_promote"));
  EXPECT_FALSE(game.shown("CardInfo_next_value"));
  EXPECT_TRUE(game.shown("CardInfo_highest"));
  EXPECT_EQ(game.text("CardInfo_highest"), "Highest level: this card cannot go higher.");
  EXPECT_EQ(game.text("CardInfo_copies"), "100000/2200");  // against the last entry
  // The command itself does nothing either, not even the OI test (there is no cost to test).
  ASSERT_TRUE(game.scene().commands().invoke(*manager().cam, "GamesManager.PromoteCard",
                                             {&game.node("CardInfo_picture")}));
  EXPECT_EQ(store().getInt(keys::level("Card_1")), highest);
  EXPECT_EQ(game.node("Shop").scale().x, 0);
  EXPECT_EQ(game.node("Promote_card").scale().x, 0);
}

TEST_F(PromotionTest, TooFewCopiesOfferNoPromotionAndTheCommandKeepsToThat) {
  firstCard(2, 1);  // level 1 needs 3
  oi("1000");
  load();
  openFirstCard();
  EXPECT_FALSE(game.shown("CardInfo_promote"));
  EXPECT_FALSE(game.shown("CardInfo_highest"));
  ASSERT_TRUE(game.scene().commands().invoke(*manager().cam, "GamesManager.PromoteCard",
                                             {&game.node("CardInfo_picture")}));
  EXPECT_EQ(store().getInt(keys::level("Card_1")), 1);
  EXPECT_EQ(game.text("All_OI"), "1000");
}

// A rare chance card from the collection: the shared table's cost is
// charged and counted as spent, its group chance rises, and the
// collection is shown again in the default order with the new level.
TEST_F(PromotionTest, ACollectionCardGoesUpALevelAndTheCollectionShowsItInTheDefaultOrder) {
  playerLevel(3);
  give("Card_56", 3, 1);
  store().setFloat(keys::groupChanse("Cards_1"), 5);
  store().setInt("Cards_1_chanse_level", 1);
  oi("100");
  load();
  manager().cardCollection.OpenAllCards();
  manager().cardCollection.SetUpIndustry();
  ASSERT_TRUE(tap(card(56).node()));
  EXPECT_EQ(game.text("CardInfoEpic_copies"), "3/3");
  EXPECT_EQ(game.text("CardInfoEpic_promote_cost"), "10");
  EXPECT_EQ(game.text("CardInfoEpic_next_value"), "7.25%");

  ASSERT_TRUE(tap("CardInfoEpic_promote"));
  EXPECT_EQ(store().getInt(keys::level("Card_56")), 2);
  EXPECT_FLOAT_EQ(store().getFloat(keys::groupChanse("Cards_1")), 7.25f);
  EXPECT_EQ(producer(1).chance, "7.25%");
  EXPECT_EQ(game.text("All_OI"), "90");
  EXPECT_EQ(store().getString(keys::kAllOIAllCountMinus), "10 ");  // what was charged
  EXPECT_EQ(game.text("Promote_card_caption"), "Bonus chance");
  EXPECT_EQ(game.text("Promote_card_value"), "5%");
  EXPECT_EQ(game.text("Promote_card_next_value"), "7.25%");
  EXPECT_EQ(game.text("Promote_card_name"), "Farm Luck");
  // The window and the rebuilt collection.
  EXPECT_EQ(game.text("CardInfoEpic_level"), "2");
  EXPECT_EQ(game.text("CardInfoEpic_value"), "7.25%");
  EXPECT_EQ(game.text("CardInfoEpic_copies"), "3/6");
  EXPECT_FALSE(game.shown("CardInfoEpic_promote"));
  EXPECT_TRUE(game.shown("Filter_rarity"));
  EXPECT_FALSE(game.shown("Filter_industry"));
  EXPECT_EQ(card(56).levelLabel->text(), "Level 2");
  const std::vector<int> listed = open();
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
}

// Whatever the rarity, the OI spent counter grows by exactly what the
// promotion took from the balance (the shared table's entry).
TEST_F(PromotionTest, TheSpentCounterCountsWhatEachRarityIsCharged) {
  playerLevel(20);
  for (const char* name : {"Card_57", "Card_73", "Card_82"}) give(name, 10, 2);
  oi("100000");
  load();
  for (int number : {57, 73, 82}) {
    SCOPED_TRACE(number);
    const long long before = std::stoll(game.text("All_OI"));
    const std::string counted = store().getString(keys::kAllOIAllCountMinus, "0");
    manager().cardCollection.OpenAllCards();
    ASSERT_TRUE(tap(card(number).node()));
    ASSERT_TRUE(tap("CardInfoEpic_promote"));
    ASSERT_EQ(store().getInt(keys::level(card(number).cardName())), 3);
    const long long charged = before - std::stoll(game.text("All_OI"));
    EXPECT_EQ(charged, manager().cardCollection.crystalForLevelUp.at(2));
    EXPECT_NE(charged, card(number).config().crystalForLevelUp.at(2));  // the card's own entry is not what is taken
    EXPECT_EQ(store().getString(keys::kAllOIAllCountMinus),
              ForConvertNumbers::FormatMoney(counted, std::to_string(charged)));
    manager().cardCollection.ClosePromoteCard();
    manager().cardCollection.CloseCardInfoEpic();
    manager().cardCollection.CloseAllCards();
    game.seconds(0.5);
  }
}

// An epic card needs 2 copies at level 1 by its own table and 3 by the
// shared one: the window goes by the card's own table, as its view does.
TEST_F(PromotionTest, ACollectionCardCountsItsCopiesAgainstItsOwnTable) {
  playerLevel(4);
  give("Card_72", 2, 1);
  oi("100");
  load();
  ASSERT_EQ(card(72).copiesForLevelUp.at(1), 2);
  ASSERT_EQ(manager().cardCollection.copiesForLevelUp.at(1), 3);
  manager().cardCollection.OpenAllCards();
  EXPECT_TRUE(card(72).promotableMark_1->activeSelf());
  ASSERT_TRUE(tap(card(72).node()));
  EXPECT_EQ(game.text("CardInfoEpic_copies"), "2/2");
  EXPECT_TRUE(game.shown("CardInfoEpic_promote"));
  ASSERT_TRUE(tap("CardInfoEpic_promote"));
  EXPECT_EQ(store().getInt(keys::level("Card_72")), 2);
}

TEST_F(PromotionTest, ACollectionCardStopsAtTheEndOfItsOwnTable) {
  playerLevel(3);
  give("Card_56", 500, 3);
  oi("100000");
  load();
  card(56).copiesForLevelUp = {1, 3, 6};  // three levels, fewer than the shared ten
  manager().cardCollection.OpenAllCards();
  ASSERT_TRUE(tap(card(56).node()));
  EXPECT_FALSE(game.shown("CardInfoEpic_promote"));
  EXPECT_TRUE(game.shown("CardInfoEpic_highest"));
  ASSERT_TRUE(game.scene().commands().invoke(*manager().cam, "GamesManager.PromoteEpicCard",
                                             {&game.node("CardInfoEpic_picture")}));
  EXPECT_EQ(store().getInt(keys::level("Card_56")), 3);
  EXPECT_EQ(game.text("All_OI"), "100000");
}

TEST_F(PromotionTest, AShopOffersCardOpensItsWindowWithoutPromotion) {
  playerLevel(3);
  load();
  manager().cardOffers.SetUpNewCard();
  manager().OpenWindow(manager().windows.shop);
  const chests::ShopOfferView& offer = manager().cardOffers.view.shop_cards[0];
  const std::string name = offer.picture->picture();
  ASSERT_FALSE(name.empty());
  ASSERT_TRUE(tap(offer.picture->node()));
  EXPECT_EQ(game.node("CardInfoShop").scale().x, 1);
  EXPECT_EQ(manager().cardCollection.Current()->cardName(), name);
  EXPECT_EQ(game.node("CardInfoShop_picture").image()->picture(), name);
  EXPECT_EQ(game.text("CardInfoShop_title"), game.app().content().texts.at("en").at(name + "_name"));
  EXPECT_EQ(game.node("CardInfoShop").find("CardInfoShop_promote"), nullptr);
  ASSERT_TRUE(tap("CardInfoShop_close"));
  game.seconds(0.5);
  EXPECT_EQ(game.node("CardInfoShop").scale().x, 0);
}

// Every caption of the card and promotion windows, shown part by part, is
// a text of the player's language, never a key the texts lack.
class PromotionTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(PromotionTexts, EveryCaptionOfTheWindowsIsTranslated) {
  GameHarness game{GameHarness::Options{.start = false}};
  game.services().device.setSystemLanguage(GetParam());
  game.start();
  game.frames(2);
  for (const char* name : {"CardInfo", "CardInfoEpic", "CardInfoShop", "Promote_card"}) {
    Node& window = game.node(name);
    game.manager().OpenWindow(&window);
    auto check = [&](auto& self, Node& node) -> void {
      node.setActive(true);  // a translated label takes its text when it shows
      if (const Label* label = node.label(); label != nullptr && node.getComponent<Translate>() != nullptr) {
        EXPECT_FALSE(label->text().starts_with("Localization.")) << node.name() << ": " << label->text();
      }
      for (const auto& child : node.children()) self(self, *child);
    };
    check(check, window);
  }
}

INSTANTIATE_TEST_SUITE_P(Cards, PromotionTexts, ::testing::Values("English", "Russian"));

}  // namespace
}  // namespace tt::testing

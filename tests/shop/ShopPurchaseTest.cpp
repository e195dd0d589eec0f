// The shop's purchases: each checks its price first; what cannot be paid
// changes nothing and shows the section of the missing currency. And the
// section jumps from the counters.

#include "chests/ShopCardsView.h"
#include "missions/MissionBehaviour.h"
#include "missions/MissionTable.h"
#include "production/ObjectBehaviour.h"
#include "shop/ShopFixture.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// The page lays the list out, so each "+" names its section: the gold's, the
// thieves' for comrades and the OI offers' for OI.
TEST_F(ShopTest, ACounterJumpsToItsSectionWhenClosedAndGlidesThereWhenOpen) {
  struct Case {
    const char* button;
    const char* section;
  };
  load();
  // The serial tells a repeated request from an old one: the second tap names the same section, so
  // the target alone could not show that the list was told again.
  std::uint32_t serial = reveal().serial;
  for (const Case& c : {Case{"Gold_counter_shop", "Shop_gold"}, Case{"Comrades_counter_shop", "Shop_thieves"},
                        Case{"OI_counter_shop", "Shop_oi"}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(game.tap(c.button));
    EXPECT_TRUE(open("Shop"));
    EXPECT_EQ(shownSection(), c.section);
    // A closed shop has no position worth gliding from, so the list is placed without any
    // duration.
    EXPECT_EQ(reveal().seconds, 0);  // at once
    EXPECT_TRUE(reveal().fromTop);
    EXPECT_GT(reveal().serial, serial);
    serial = reveal().serial;
    // Gives the window time to open, so that the next tap meets an open shop.
    game.seconds(0.4);
    // Open: from the top, over half a second, told again though the section is the same.
    ASSERT_TRUE(game.tap(c.button));
    EXPECT_EQ(shownSection(), c.section);
    EXPECT_FLOAT_EQ(reveal().seconds, 0.5f);
    EXPECT_TRUE(reveal().fromTop);
    EXPECT_GT(reveal().serial, serial);
    serial = reveal().serial;
    // The next counter has to find the shop closed again, or its first tap would glide instead of
    // jump.
    manager().shopOwner.CloseShop();
    game.seconds(0.5);
    EXPECT_FALSE(open("Shop"));
  }
  // Opened without a counter, the shop starts at its chests and not at the section shown last.
  manager().shopOwner.OpenShop();
  EXPECT_EQ(shownSection(), "Shop_chests");
}

// Tries both sides of the price: one gold short changes neither balance, and the exact price is
// enough and leaves zero.
TEST_F(ShopTest, OIForGoldTakesExactlyThePriceAndOneShortOnlyScrollsToGold) {
  load();
  const int price = manager().content->shop.oiForGold[0].price;
  const int amount = manager().content->shop.oiForGold[0].oi;
  manager().shopOwner.OpenShop();
  game.seconds(0.5);
  // Starting with 7 OI shows that the purchase adds to the balance and does not replace it.
  // wallet() sets both the store and the running balance, as the game has already started.
  wallet(7, price - 1);
  ASSERT_TRUE(game.tap("OI_1_buy"));
  EXPECT_EQ(oi(), "7");
  EXPECT_EQ(gold(), std::to_string(price - 1));
  game.seconds(1.1);
  EXPECT_EQ(shownSection(), "Shop_gold");

  wallet(7, price);
  ASSERT_TRUE(game.tap("OI_1_buy"));
  EXPECT_EQ(oi(), std::to_string(7 + amount));
  EXPECT_EQ(gold(), "0");
  // Compares the stored text with the counter's, so the two must agree right after the purchase.
  EXPECT_EQ(store().getString(keys::kAllOI), oi());
  EXPECT_EQ(store().getString(keys::kAllGold), "0");
}

TEST_F(ShopTest, AThiefPaysItsHoursOfTheComradeRate) {
  load();
  manager().shopOwner.OpenShop();
  game.seconds(0.5);
  // Index 1 is the second thief, whose button is Thief_2_buy.
  const int price = manager().content->shop.thieves[1].price;
  wallet(0, price);
  manager().comradesOwner.ShowRate("12");
  // The haul is added to these 100: 172800 + 100 = 172900, shown as 172.9K. The title of a thief's
  // haul itself leaves them out.
  game.setComrades("100");
  ASSERT_TRUE(game.tap("Thief_2_buy"));
  EXPECT_EQ(manager().shopOwner.thiefHaul(), "172.8K");  // 12 × 14400
  EXPECT_EQ(game.text("All_comrades"), "172.9K");
  EXPECT_EQ(gold(), "0");
  // Short of gold: nothing changes.
  ASSERT_TRUE(game.tap("Thief_1_buy"));
  EXPECT_EQ(game.text("All_comrades"), "172.9K");
  EXPECT_EQ(gold(), "0");
}

// The loot box opens even when the gold is short, so the player sees the chest and what is
// missing; only the claim is blocked. With the exact price the same box can be claimed.
TEST_F(ShopTest, AGoldChestShortOfGoldShowsItsPriceAndTheShortfallAndCannotBeClaimed) {
  load();
  manager().shopOwner.OpenShop();
  game.seconds(0.5);
  const auto& offer = manager().content->shop.goldChests[1];
  const missions::LootBoxView& box = manager().missionBoard.lootBox;
  const missions::ClaimVariant& claim = box.variants[missions::kGoldChestVariant];
  // 35 short, the number the shortfall text must end with.
  wallet(0, offer.price - 35);
  ASSERT_TRUE(game.tap(offer.view + "_buy"));
  EXPECT_TRUE(open("LootBox"));
  EXPECT_EQ(box.chest->picture(), offer.chest);
  EXPECT_TRUE(box.variantGroup->activeSelf());
  EXPECT_TRUE(game.shown("LootBox_claim_4"));
  EXPECT_EQ(claim.price->text(), std::to_string(offer.price));
  EXPECT_FALSE(claim.claim->button()->interactable());
  EXPECT_TRUE(game.shown("LootBox_shortfall"));
  EXPECT_EQ(game.text("LootBox_shortfall"), "Not enough gold, short by 35");
  EXPECT_TRUE(box.close->activeSelf());
  // Even a claim that reaches the command pays nothing and gives nothing.
  manager().chestClaim.GetRewardGold(&manager().missionBoard.slots.front()->node());
  // The disabled button is not the only guard: the command was called directly here, and the
  // balance stays as it was.
  EXPECT_EQ(gold(), std::to_string(offer.price - 35));
  EXPECT_FALSE(open("Reward_window"));
  // The box is closed and given time to go before the same chest is shown again with enough gold.
  manager().chestClaim.CloseLootBox();
  game.seconds(1.5);

  wallet(0, offer.price);
  ASSERT_TRUE(game.tap(offer.view + "_buy"));
  EXPECT_TRUE(box.variantGroup->activeSelf());
  EXPECT_TRUE(claim.variant->activeSelf());
  EXPECT_TRUE(claim.claim->button()->interactable());
  EXPECT_FALSE(game.shown("LootBox_shortfall"));
  EXPECT_EQ(claim.price->text(), std::to_string(offer.price));
  EXPECT_EQ(gold(), std::to_string(offer.price));  // paid at the claim
  ASSERT_TRUE(game.tap("LootBox_claim_4"));
  // The price went; the chest's own gold came in.
  EXPECT_EQ(gold(), std::to_string(manager().missionBoard.slots.front()->Opening().Shown().gold));
}

// Adds access to the card offers and a way to replace a drawn offer with a known one.
class CardOffer : public ShopTest {
 protected:
  // Returns a reference into the live view, so the labels read through it are those on show.
  chests::ShopOfferView& offer(int i) { return manager().cardOffers.view.shop_cards[static_cast<std::size_t>(i)]; }
  // Offer 0 made a card of producer `producer` for `price` OI, as a saved
  // offer shown again.
  void offerProducerCard(int producer, int price) {
    // The offer is written to the store as if saved earlier: a common card, three copies, at
    // `price`. SetUpOldCard comes last because it rebuilds the offer from these keys. It needs a
    // loaded game.
    store().setString(keys::shopNameCard("Shop_card_0"), "Card_" + std::to_string(producer));
    store().setString(keys::shopNameRarity("Shop_card_0"), "common");
    store().setInt(keys::shopNk("Shop_card_0"), 3);
    store().setInt(keys::shopNkx("Shop_card_0"), price);
    manager().cardOffers.SetUpOldCard();
  }
};

TEST_F(CardOffer, TheFreeOfferShowsWhatItsVideoGivesAtTheLevel) {
  load();
  manager().shopOwner.OpenShop();
  game.seconds(0.5);
  EXPECT_EQ(game.text("Shop_card_free_count"), "x2");
  EXPECT_EQ(game.node("Shop_card_free_picture").image()->picture(), "Button_cards");
  // A card offer's picture opens its card; the free one names none and is no control.
  EXPECT_NE(game.node("Shop_card_0_picture").button(), nullptr);
  // Compared with null on purpose: the free picture must have no button at all, not merely a
  // disabled one.
  EXPECT_EQ(game.node("Shop_card_free_picture").button(), nullptr);
  EXPECT_TRUE(game.shown("Shop_card_free_gives"));
  EXPECT_EQ(game.text("Shop_card_free_gives"), "Random common card");
  EXPECT_FALSE(game.shown("Shop_card_free_progress"));
  // The level is written straight to the store, so the count is read again only after the shop has
  // been closed and reopened.
  game.store().setInt(keys::kLevelPlayer, 10);
  manager().shopOwner.CloseShop();
  game.seconds(1);
  manager().shopOwner.OpenShop();
  game.seconds(0.5);
  EXPECT_EQ(game.text("Shop_card_free_count"), "x4");
}

// The price is 10: with 9 OI no card is credited and no reward opens, with 10 the offer is sold
// and the balance is zero.
TEST_F(CardOffer, ExactlyThePriceBuysItOneShortScrollsToOI) {
  load();
  manager().shopOwner.OpenShop();
  game.seconds(0.5);
  offerProducerCard(3, 10);
  wallet(9, 0);
  ASSERT_TRUE(game.tap("Shop_card_0_buy"));
  EXPECT_EQ(oi(), "9");
  EXPECT_EQ(store().getInt(keys::cardCount("Card_3")), 0);
  EXPECT_FALSE(open("CardReward"));
  game.seconds(1.1);
  EXPECT_EQ(shownSection(), "Shop_oi");

  wallet(10, 0);
  ASSERT_TRUE(game.tap("Shop_card_0_buy"));
  EXPECT_EQ(oi(), "0");
  EXPECT_EQ(store().getString(keys::kAllOI), "0");
  // This mark is what keeps the offer sold, as the last tap below shows.
  EXPECT_EQ(store().getString(keys::isBuy("Shop_card_0")), "yes");
  EXPECT_TRUE(open("CardReward"));
  EXPECT_EQ(game.node("CardReward_picture").image()->picture(), "Card_3");
  EXPECT_EQ(game.text("CardReward_count"), "x3");
  // The close control appears only after a delay, so it is checked both right away and 1.1 seconds
  // later.
  EXPECT_FALSE(game.shown("CardReward_close"));
  game.seconds(1.1);
  EXPECT_TRUE(game.shown("CardReward_close"));
  // Bought once: a second tap pays nothing.
  wallet(10, 0);
  // The wallet again holds the full price, so the refusal comes from the offer being sold and not
  // from the balance.
  EXPECT_FALSE(game.tap("Shop_card_0_buy")) << "a bought offer takes no tap";
  EXPECT_EQ(oi(), "10");
  ASSERT_TRUE(game.tap("CardReward_close"));
  EXPECT_FALSE(open("CardReward"));
}

// A game that goes on (paused and resumed, never restarted) sees new offers
// once their four hours have run out, as a restarted one does.
TEST_F(CardOffer, TheShopDrawsNewOffersWhenItOpensAfterTheirPeriod) {
  load();
  // The stamp of the draw: unchanged means the same offers, changed means new ones.
  const std::string drawnAt = store().getString(keys::offerTime(keys::kCardFree));
  // The drawn price is not known to the test, so the balance is set far above it.
  wallet(100000, 0);
  manager().shopOwner.OpenShop();
  game.seconds(0.5);
  ASSERT_TRUE(game.tap("Shop_card_0_buy"));
  game.seconds(1.1);
  ASSERT_TRUE(game.tap("CardReward_close"));
  manager().shopOwner.CloseShop();
  game.seconds(0.5);

  game.away(3 * 3600);  // within the period: the bought offer stays bought
  manager().shopOwner.OpenShop();
  EXPECT_EQ(store().getString(keys::offerTime(keys::kCardFree)), drawnAt);
  EXPECT_FALSE(game.shown("Shop_card_0_buy"));
  EXPECT_TRUE(game.shown("Shop_card_0_bought"));
  manager().shopOwner.CloseShop();
  game.seconds(0.5);

  // With the three hours before, this passes the four-hour period by at least a minute.
  game.away(3600 + 60);
  manager().shopOwner.OpenShop();
  EXPECT_NE(store().getString(keys::offerTime(keys::kCardFree)), drawnAt);
  // A new draw must also clear the sold mark, or the new card would appear as already bought.
  EXPECT_EQ(store().getString(keys::isBuy("Shop_card_0")), "");
  EXPECT_TRUE(game.shown("Shop_card_0_buy"));
  EXPECT_FALSE(game.shown("Shop_card_0_bought"));
}

TEST_F(CardOffer, TheCardOfALockedProducerOpensItAndRunsItAutomatically) {
  load();
  manager().shopOwner.OpenShop();
  game.seconds(0.5);
  // Index 2 is the third producer, the one that Card_3 belongs to.
  ObjectBehaviour& producer = *manager().allObjects[2];
  // The test means something only if the producer starts out locked.
  ASSERT_FALSE(producer.openPart->shown());
  offerProducerCard(3, 10);
  wallet(10, 0);
  ASSERT_TRUE(game.tap("Shop_card_0_buy"));
  EXPECT_EQ(store().getInt(keys::cardCount("Card_3")), 3);
  EXPECT_EQ(store().getInt(keys::level("Card_3")), 1);
  EXPECT_EQ(store().getString(keys::isOpen("Card_3")), "yes");
  EXPECT_EQ(store().getString(keys::isAuto("Card_3")), "yes");
  // The store was checked above; these look at the running producer, which must change at once and
  // without a restart.
  EXPECT_TRUE(producer.openPart->shown());
  EXPECT_TRUE(producer.isAuto);
  EXPECT_FALSE(producer.lockedCover()->activeSelf());
}

TEST_F(CardOffer, TheGoldOfferPaysGoldAndScrollsToGold) {
  // Set before the load, so that the offers are drawn for level 5; the gold offer is asserted
  // active below.
  store().setInt(keys::kLevelPlayer, 5);
  load();
  manager().shopOwner.OpenShop();
  game.seconds(0.5);
  chests::ShopOfferView& goldOffer = offer(4);
  ASSERT_TRUE(goldOffer.node->activeSelf());
  // Read from the label, because the price was drawn and is not fixed by the test.
  const int price = std::stoi(goldOffer.price->text());
  // With a million OI on hand, the unchanged OI shows that this offer neither charges nor falls
  // back on the other currency.
  wallet(1000000, price - 1);
  ASSERT_TRUE(game.tap("Shop_card_4_buy"));
  EXPECT_EQ(oi(), "1000000");
  game.seconds(1.1);
  EXPECT_EQ(shownSection(), "Shop_gold");
  wallet(1000000, price);
  ASSERT_TRUE(game.tap("Shop_card_4_buy"));
  EXPECT_EQ(gold(), "0");
  EXPECT_EQ(oi(), "1000000");
}

}  // namespace
}  // namespace tt::testing

// A producer's card bought in the shop for a biome not yet bought: the card,
// its level and auto mode count at once, but the producer waits for its
// biome and comes onto the table when the biome is bought.

#include <string>

#include "chests/ShopCardsView.h"
#include "production/ObjectBehaviour.h"
#include "shop/ShopFixture.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

class CardOfUnboughtBiome : public ShopTest {
 protected:
  ObjectBehaviour& producer(int number) { return *manager().allObjects.at(static_cast<std::size_t>(number - 1)); }
  bool onTable(int number) {
    ObjectBehaviour& p = producer(number);
    return p.node().activeSelf() && p.openPart->activeSelf() && !p.lockedCover()->activeSelf();
  }
  // Buys three copies of producer `number`'s card through the first offer.
  void buyCard(int number) {
    manager().shopOwner.OpenShop();
    game.seconds(0.5);
    // The first offer, saved as this card and shown again.
    state::Store& saved = game.store();
    saved.setString(keys::shopNameCard("Shop_card_0"), "Card_" + std::to_string(number));
    saved.setString(keys::shopNameRarity("Shop_card_0"), "common");
    saved.setInt(keys::shopNk("Shop_card_0"), 3);
    saved.setInt(keys::shopNkx("Shop_card_0"), 10);
    manager().cardOffers.SetUpOldCard();
    wallet(10, 0);
    ASSERT_TRUE(game.tap("Shop_card_0_buy"));
    ASSERT_EQ(oi(), "0");
    game.seconds(1.1);
    ASSERT_TRUE(game.tap("CardReward_close"));
    manager().shopOwner.CloseShop();
    game.seconds(0.5);
  }
  void buyBiome(int biome) {
    game.setPotato(biome - 1, "999ZZ");
    ASSERT_TRUE(game.tap("Button_tab_" + std::to_string(biome)));
    game.seconds(0.1);
    ASSERT_TRUE(game.tap("Buy_biom_" + std::to_string(biome) + "/Biom_affordable"));
  }
};

TEST_F(CardOfUnboughtBiome, TheProducerWaitsForItsBiomeAndTheCardCountsMeanwhile) {
  load();
  buyCard(45);
  EXPECT_EQ(store().getInt(keys::cardCount("Card_45")), 3);
  EXPECT_EQ(store().getInt(keys::level("Card_45")), 1);
  EXPECT_EQ(store().getString(keys::isAuto("Card_45")), "yes");
  EXPECT_TRUE(producer(45).isAuto);
  EXPECT_FALSE(producer(45).node().activeSelf());

  game.restart();
  game.frames(2);
  EXPECT_FALSE(producer(45).node().activeSelf());
  EXPECT_EQ(store().getInt(keys::level("Card_45")), 1);

  buyBiome(5);
  EXPECT_TRUE(onTable(41));
  EXPECT_TRUE(onTable(45));
  EXPECT_FALSE(producer(44).node().activeSelf());  // only the card's producer skips the chain

  game.restart();
  game.frames(2);
  EXPECT_TRUE(onTable(45));
}

TEST_F(CardOfUnboughtBiome, InABoughtBiomeTheProducerOpensAtOnce) {
  store().setString(keys::openBiom(2), "yes");
  load();
  buyCard(13);
  EXPECT_TRUE(onTable(13));
}

}  // namespace
}  // namespace tt::testing

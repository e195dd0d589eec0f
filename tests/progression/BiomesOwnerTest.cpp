// Buying a biome without the game: the tab's biome is bought at its content
// price from the potato of the biome before, or refused with nothing
// charged and nothing stored. The owner works on a memory store, the shipped
// content and a wallet; its host records what it asks of the table.

#include "progression/Biomes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentTestSources.h"
#include "content/LoadContent.h"
#include "economy/Wallet.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"

namespace tt::progression {
namespace {

namespace keys = state::keys;

const content::Content& Shipped() {
  static const content::Content content = content::LoadContent(content::testing::ShippedDataDir());
  return content;
}

class RecordingHost : public BiomesHost {
 public:
  std::vector<std::string> calls;
  bool onTable = true;

  void PlayClick() override { calls.push_back("click"); }
  bool BiomeOnTable(int) const override { return onTable; }
  void ShowFirstProducer(int biome) override { calls.push_back("show " + std::to_string(biome)); }
  void BiomeBought(int biome) override { calls.push_back("bought " + std::to_string(biome)); }
};

class BiomesOwnerTest : public ::testing::Test {
 protected:
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  state::Store& store = headless.store;
  RecordingHost host;
  economy::Wallet wallet;
  std::vector<Label*> potato;
  Biomes biomes;
  Node* price = nullptr;

  void SetUp() override {
    scene.load([&](Scene& s) {
      for (int k = 1; k <= 5; ++k) potato.push_back(&s.createNode("All_potato_" + std::to_string(k)).addLabel());
      for (int k = 2; k <= 5; ++k) biomes.buttonNewBiom.push_back(&s.createNode("Buy_biom_" + std::to_string(k)));
      price = &s.createNode("Biom_price");
      price->addLabel().setText("1");  // what a label says is never the price
    });
    wallet.Load(store);
    for (int k = 1; k <= 5; ++k) wallet.BindPotato(k, potato[static_cast<std::size_t>(k - 1)]);
    biomes.Bind(host, Shipped(), wallet, store, potato);
  }
  Node* Button(int biome) const { return biomes.buttonNewBiom[static_cast<std::size_t>(biome - 2)]; }
};

TEST_F(BiomesOwnerTest, TheTabsBiomeIsBoughtAtItsPriceFromTheBiomeBefore) {
  for (int k = 2; k <= 5; ++k) {
    SCOPED_TRACE(k);
    host.calls.clear();
    const std::string& cost = Shipped().Biome(k).price;
    wallet.SetPotato(k - 1, cost);
    wallet.SetPotato(k, "7");
    store.setInt(keys::kCurrentTab, k);
    biomes.BuyNewBiom(price);

    EXPECT_EQ(host.calls, (std::vector<std::string>{"click", "show " + std::to_string(k), "bought " + std::to_string(k)}));
    EXPECT_EQ(wallet.Potato(k - 1), "0") << "charged " << cost;
    EXPECT_EQ(potato[static_cast<std::size_t>(k - 2)]->text(), "0");
    EXPECT_EQ(wallet.Potato(k), "7");
    EXPECT_FALSE(Button(k)->activeSelf());
    const std::string first = "Card_" + std::to_string((k - 1) * 10 + 1);
    EXPECT_EQ(store.getString(keys::openBiom(k)), "yes");
    EXPECT_EQ(store.getString(keys::biomAllCount(k)), "2");
    EXPECT_EQ(store.getString(keys::biomAllCountStart(k)), "1");
    EXPECT_EQ(store.getString(keys::isOpen(first)), "yes");
    EXPECT_EQ(store.getString(keys::isOpenFirst(first)), "yes");
  }
}

// A press the resource does not cover, one on biome 1's tab, and one for a
// biome whose producer is not in the scene only click.
TEST_F(BiomesOwnerTest, APurchaseThatCannotGoThroughOnlyClicks) {
  wallet.SetPotato(1, "1");
  store.setInt(keys::kCurrentTab, 2);
  biomes.BuyNewBiom(price);
  store.setInt(keys::kCurrentTab, 1);
  wallet.SetPotato(1, "999QQ");
  biomes.BuyNewBiom(price);
  store.setInt(keys::kCurrentTab, 2);
  host.onTable = false;
  biomes.BuyNewBiom(price);

  EXPECT_EQ(host.calls, (std::vector<std::string>{"click", "click", "click"}));
  EXPECT_EQ(wallet.Potato(1), "999QQ");
  EXPECT_TRUE(Button(2)->activeSelf());
  EXPECT_EQ(store.getString(keys::openBiom(2)), "");
  EXPECT_EQ(store.getString(keys::isOpen("Card_11")), "");
}

TEST_F(BiomesOwnerTest, AtStartTheButtonsOfBiomesBoughtBeforeGo) {
  store.setString(keys::openBiom(3), "yes");
  biomes.HideBoughtButtons();
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(Button(k)->activeSelf(), k != 3) << k;
}

}  // namespace
}  // namespace tt::progression

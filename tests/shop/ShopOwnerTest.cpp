// The shop without the game: OI for gold, a thief's hours of comrades, a
// gold chest shown for its claim, the weekly special by its week, the super
// item on show, and every purchase the wallet cannot pay refused with the
// shop showing where the currency comes from. The owner works on a memory
// store and a small shop content; its host records what it asks of the game.
// The cells carry no price labels: what is charged comes from the content.

#include "shop/Shop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "comrades/Comrades.h"
#include "content/ShopConfig.h"
#include "economy/Wallet.h"
#include "missions/MissionTable.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "shop/SuperItemWindow.h"
#include "state/Keys.h"

namespace tt::shop {
namespace {

namespace keys = state::keys;
using economy::Currency;

// An empty component that exists only so RunSequence has something to start coroutines on;
// scene.frame then moves them along.
class Runner : public Component {};

// Stands in for the game: it records each request a test may ask about and leaves the others
// empty. Windows do change scale, so their open or closed state can be read back from the node.
class RecordingHost : public ShopHost {
 public:
  // Holds a reference to the fixture's pointer, not its value: the host is constructed while
  // `runner` is still null, and SetUp fills it later. A copied pointer would stay null and
  // RunSequence would crash.
  explicit RecordingHost(Runner*& runner) : runner_(runner) {}

  std::vector<Node*> opened, closed;
  std::vector<std::pair<ShopTotal, std::string>> flights;
  std::vector<std::string> contents;
  std::vector<std::int64_t> goldPrices;
  int owedOpened = 0, cardOfferRefreshes = 0;

  // A null window is recorded but not scaled, so a test would see such a request in `opened`.
  void OpenWindow(Node* window) override {
    opened.push_back(window);
    if (window) window->setScale({1, 1, 1});
  }
  void CloseWindow(Node* window) override {
    closed.push_back(window);
    if (window) window->setScale({0, 0, 0});
  }
  void CloseAllTabs() override {}
  void RunSequence(Sequence sequence) override { runner_->StartCoroutine(std::move(sequence)); }
  // The node the flight starts from is dropped; tests compare the total and the amount as text.
  void FlyToTotal(ShopTotal total, Node&, std::string amount) override { flights.emplace_back(total, amount); }
  void ShowChestContents(const std::string& kind) override { contents.push_back(kind); }
  void OfferChestForGold(std::int64_t price) override { goldPrices.push_back(price); }
  void ShowSuperInfoContents(const std::string&, bool) override {}
  void OpenNextOwedChest() override { ++owedOpened; }
  void RefreshCardOffers() override { ++cardOfferRefreshes; }
  void RecomputeCardOfferCountdown() override {}
  int CopiesNeeded(const std::string&) override { return 0; }

 private:
  Runner*& runner_;
};

// One offer of each kind, with numbers small enough to follow by hand. The first field of the
// chest, OI, thief and special entries repeats the name of a node SetUp creates, so they must
// change together.
content::ShopConfig SmallShop() {
  content::ShopConfig config;
  config.goldChests = {{"Chest_2", "chest_3", 60}};
  config.oiForGold = {{"OI_1", 500, 10}};
  config.thieves = {{"Thief_1", 3600, 20}};
  config.specials = {{"Special_0", "chest_7", 3, content::Currency::OI, 0}};
  // Bands by highest level and price: level 5 pays 300, level 12 pays 900, and levels 25 and 30
  // lie above the last band, where there is no price.
  config.specialPrices = {{10, 300}, {20, 900}};
  config.superItems = {{3, "chest_5", 100, 0, 2, content::Currency::OI, 400}};
  return config;
}

// Declaration order matters: the scene is built from `headless`, and the host binds `runner`.
// Members are destroyed in reverse, so the shop goes before the wallet, host and scene it was
// bound to.
class ShopOwnerTest : public ::testing::Test {
 protected:
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  Runner* runner = nullptr;
  RecordingHost host{runner};
  content::ShopConfig config = SmallShop();
  economy::Wallet wallet;
  comrades::Comrades comradesOwner;
  missions::LootBoxView lootBox;
  Shop shop;
  Node* oiCell = nullptr;
  Node* thiefCell = nullptr;
  Node* chestCell = nullptr;
  Label* goldPrice = nullptr;
  Label* shortfall = nullptr;
  Node* goldClaim = nullptr;

  // Builds the nodes and views first, then loads the wallet and comrades, and binds the shop last,
  // when what it is given is ready.
  void SetUp() override {
    scene.load([&](Scene& s) {
      runner = &s.createNode("Manager").addComponent<Runner>();
      ShopView& v = shop.view;
      v.window = &s.createNode("Shop");
      // Scale zero is how a closed window looks here, as CloseWindow leaves it.
      v.window->setScale({0, 0, 0});
      v.list = &s.createNode("Shop_list");
      // shownSection() reads this scroll, so the list needs one before any purchase is refused.
      v.list->addScroll();
      v.chests = &s.createNode("Shop_chests");
      v.thieves = &s.createNode("Shop_thieves");
      v.gold = &s.createNode("Shop_gold");
      v.oi = &s.createNode("Shop_oi");
      oiCell = &s.createNode("OI_1");
      thiefCell = &s.createNode("Thief_1");
      chestCell = &s.createNode("Chest_2");
      v.special_parent = &s.createNode("Special_parent");
      // Filled completely before push_back, which stores a copy; a pointer set on the local
      // afterwards would not reach the view.
      SpecialCellView special;
      special.cell = &s.createNode("Special_0");
      special.buy = &s.createNode("Special_0_buy");
      special.price = &s.createNode("Special_0_price").addLabel();
      v.special_child.push_back(special);

      lootBox.window = &s.createNode("LootBox");
      lootBox.variantGroup = &s.createNode("Variants");
      // A reference into lootBox.variants, so the assignments below land in the loot box that Bind
      // receives.
      missions::ClaimVariant& gold = lootBox.variants[missions::kGoldChestVariant];
      gold.variant = &s.createNode("Variant_gold");
      goldPrice = gold.price = &s.createNode("Variant_gold_price").addLabel();
      goldClaim = gold.claim = &s.createNode("Variant_gold_claim");
      goldClaim->addButton();
      shortfall = lootBox.shortfall = &s.createNode("Shortfall").addLabel();
      v.superItem = &s.createNode("SuperItem").addComponent<SuperItemWindow>(config.superItems);
    });
    // The memory store is empty, so gold and OI start at zero and each test adds what it needs.
    wallet.Load(headless.store);
    comradesOwner.Open(headless.store, &headless.localisation, wallet);
    shop.Bind(host, wallet, comradesOwner, config, headless.services, lootBox);
  }

  std::int64_t gold() const { return wallet.Balance(Currency::Gold); }
  std::int64_t oi() const { return wallet.Balance(Currency::OI); }
  // The section the list was last told to bring to its top.
  NodeId shownSection() const { return shop.view.list->scroll()->revealed().target; }
};

// With 25 gold and an offer of 500 OI for 10, the balances end at 15 gold and 500 OI.
TEST_F(ShopOwnerTest, OIForGoldChargesTheOffersGoldAndCreditsItsOI) {
  wallet.Add(Currency::Gold, 25);
  shop.ShopBuyOI(oiCell);
  EXPECT_EQ(gold(), 15);
  EXPECT_EQ(oi(), 500);
  // The credit has to reach the store as part of the purchase; the test never asks for a save.
  EXPECT_EQ(headless.store.getString(keys::kAllOI), "500");
  ASSERT_EQ(host.flights.size(), 1u);
  EXPECT_EQ(host.flights[0], std::make_pair(ShopTotal::OI, std::string("500")));

  shop.ShopBuyOI(thiefCell);  // a cell that sells no OI
  EXPECT_EQ(gold(), 15);
  EXPECT_EQ(host.flights.size(), 1u);
}

TEST_F(ShopOwnerTest, AThiefPaysItsHoursOfTheComradeRateForItsGold) {
  // The haul is worked out from the rate, so the rate must be set before the purchase.
  comradesOwner.ShowRate("12");
  wallet.Add(Currency::Gold, 20);
  shop.ShopBuyThiefs(thiefCell);
  EXPECT_EQ(gold(), 0);
  // 43200 comrades, written with one decimal and a K.
  EXPECT_EQ(shop.thiefHaul(), "43.2K");  // 12 × 3600
  EXPECT_EQ(wallet.Comrades(), "43.2K");
  ASSERT_EQ(host.flights.size(), 1u);
  EXPECT_EQ(host.flights[0], std::make_pair(ShopTotal::Comrades, std::string("43.2K")));
}

TEST_F(ShopOwnerTest, AGoldChestIsShownWithItsPriceAndChargedOnlyAtItsClaim) {
  wallet.Add(Currency::Gold, 100);
  // Showing the chest and paying for it are separate steps: this call sets the price, contents and
  // window, and the gold stays at 100.
  shop.ShopBuyChest(chestCell);
  EXPECT_EQ(goldPrice->text(), "60");
  EXPECT_TRUE(goldClaim->button()->interactable());
  EXPECT_FALSE(shortfall->node().activeSelf());
  EXPECT_EQ(host.contents, std::vector<std::string>{"chest_3"});
  EXPECT_EQ(host.goldPrices, std::vector<std::int64_t>{60}) << "the claim is told the offer's price";
  EXPECT_EQ(host.opened, std::vector<Node*>{lootBox.window});
  EXPECT_EQ(gold(), 100) << "the claim charges it";

  // Short of gold: the price still shows, with what is missing, on a claim that takes no taps.
  wallet.TrySpend(Currency::Gold, 60);
  // 100 − 60 leaves 40 gold, so a chest of 60 is 20 short.
  shop.ShopBuyChest(chestCell);
  EXPECT_EQ(goldPrice->text(), "60");
  EXPECT_FALSE(goldClaim->button()->interactable());
  EXPECT_TRUE(shortfall->node().activeSelf());
  // Only the number at the end is fixed; the words before it may change with the texts.
  EXPECT_TRUE(shortfall->text().ends_with(" 20")) << shortfall->text();
  EXPECT_EQ(shownSection(), shop.view.gold->id()) << "the shop shows where gold comes from";
}

TEST_F(ShopOwnerTest, TheWeeklySpecialSellsForADayAtTheLevelsPriceThenWaitsOutItsWeek) {
  headless.store.setInt(keys::kLevelPlayer, 12);
  // Level 12 is past the band that ends at 10 and inside the one that ends at 20, hence 900.
  shop.RefreshSpecialOffer();
  EXPECT_TRUE(shop.view.special_parent->activeSelf());
  EXPECT_EQ(shop.view.special_child[0].price->text(), "900");
  // Kept to show further down that a new week writes a new start.
  const std::string start = headless.store.getString(keys::offerTime(keys::kSpecialFree));

  // What is charged is the price shown, even after a rank-up moved the band.
  wallet.Add(Currency::OI, 1000);
  // Level 25 has no band at all, yet the purchase still takes the 900 on show: 1000 − 900 = 100.
  headless.store.setInt(keys::kLevelPlayer, 25);
  shop.BuySuperForOIWeekly(shop.view.special_child[0].buy);
  EXPECT_EQ(oi(), 100);
  // All three chests are owed at once, but the host is asked only once to open the next one.
  EXPECT_EQ(shop.owed().Count(), 3);
  EXPECT_EQ(shop.owed().Next(), "chest_7");
  EXPECT_EQ(host.owedOpened, 1);

  // One second past the day: at exactly 86400 the special would still be on sale.
  headless.clock.advance(86400 + 1);
  shop.RefreshSpecialOffer();
  EXPECT_FALSE(shop.view.special_parent->activeSelf());
  EXPECT_EQ(headless.store.getString(keys::kSpecialFree), "no");
  // Together with the 86401 seconds already passed this makes 604801, just over a week, so a new
  // special is drawn. Level 5 then gives the first band's 300.
  headless.clock.advance(604800 - 86400);
  headless.store.setInt(keys::kLevelPlayer, 5);
  shop.RefreshSpecialOffer();
  EXPECT_TRUE(shop.view.special_parent->activeSelf());
  EXPECT_NE(headless.store.getString(keys::offerTime(keys::kSpecialFree)), start);
  EXPECT_EQ(shop.view.special_child[0].price->text(), "300");
}

TEST_F(ShopOwnerTest, WhatCannotBePaidChargesNothingAndShowsWhereItsCurrencyComesFrom) {
  headless.store.setInt(keys::kLevelPlayer, 30);  // above the special's last band: not for sale
  shop.RefreshSpecialOffer();
  ASSERT_EQ(shop.view.special_child[0].price->text(), "");
  // Nine gold is one short of the cheapest gold offer, while the OI is plentiful, so the special
  // is refused for its missing price and not for lack of funds.
  wallet.Add(Currency::Gold, 9);
  wallet.Add(Currency::OI, 100000);
  struct Case {
    const char* what;
    // Run inside the loop, after the shop has been closed and the record of opened windows
    // cleared.
    std::function<void()> buy;
    Node* section;
  };
  const std::vector<Case> cases = {
      {"OI for 10 gold", [&] { shop.ShopBuyOI(oiCell); }, shop.view.gold},
      {"a thief for 20 gold", [&] { shop.ShopBuyThiefs(thiefCell); }, shop.view.gold},
      {"a special above its last band", [&] { shop.BuySuperForOIWeekly(shop.view.special_child[0].buy); },
       shop.view.oi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Closed again for each case, because the refusal before it left the shop open.
    host.CloseWindow(shop.view.window);
    host.opened.clear();
    c.buy();
    EXPECT_EQ(gold(), 9);
    EXPECT_EQ(oi(), 100000);
    EXPECT_EQ(shop.owed().Count(), 0);
    // Flights are never cleared between cases, so one from any earlier case would show here too.
    EXPECT_TRUE(host.flights.empty());
    EXPECT_EQ(host.opened, std::vector<Node*>{shop.view.window}) << "a closed shop opens";
    EXPECT_EQ(shownSection(), c.section->id());
  }
}

// The item costs 400 OI and lists 100 OI and two chests; it is tried in the wrong currency, then
// one OI short, then at the exact price.
TEST_F(ShopOwnerTest, TheSuperItemOnShowSellsInItsOwnCurrencyAtItsOwnPrice) {
  headless.store.setInt(keys::kLevelPlayer, 3);
  shop.OpenSuperItem();
  // Ten frames of 0.1 s give one second, and only then is the item read as shown.
  for (int i = 0; i < 10; ++i) scene.frame(0.1f);  // the window's short wait
  ASSERT_EQ(shop.view.superItem->shown(), 0);
  wallet.Add(Currency::Gold, 1000);
  wallet.Add(Currency::OI, 399);

  // 1000 gold would cover the number 400, so a refusal here can only come from the currency.
  shop.BuySuperForGold();  // not the item's currency
  shop.BuySuperForOI();    // one OI short
  EXPECT_EQ(gold(), 1000);
  EXPECT_EQ(oi(), 399);
  EXPECT_EQ(shop.owed().Count(), 0);
  EXPECT_EQ(shownSection(), shop.view.oi->id());

  wallet.Add(Currency::OI, 1);
  shop.BuySuperForOI();
  // 399 + 1 − 400 + 100 = 100.
  EXPECT_EQ(oi(), 100) << "charged 400, then the 100 it lists";
  EXPECT_EQ(shop.owed().Count(), 2);
  // The item's own kind is chest_5; it comes only after this first chest.
  EXPECT_EQ(shop.owed().Next(), "chest_7") << "the first chest is of the item's currency";
  EXPECT_EQ(host.owedOpened, 1);
  EXPECT_EQ(host.closed.back(), &shop.view.superItem->node());
}

}  // namespace
}  // namespace tt::shop

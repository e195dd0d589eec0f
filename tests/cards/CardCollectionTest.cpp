// The card collection without the game: what a promotion charges and when
// it refuses, what a card level gives the producers it acts on, how the
// collection sorts and counts the cards by rarity and by industry, and that
// levels are kept under the cards' own keys, so a collection built again
// over the same store shows them. The owner works on a memory store, the
// shipped content, its own views built on a bare scene, two real producers
// and a host that records what it asks of the game.

#include "cards/CardCollection.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardsOnTable.h"
#include "cards/CardsView.h"
#include "cards/PromotionView.h"
#include "content/ContentTestSources.h"
#include "content/LoadContent.h"
#include "economy/Wallet.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"

namespace tt::cards {
namespace {

namespace keys = state::keys;

const content::Content& Shipped() {
  static const content::Content content = content::LoadContent(content::testing::ShippedDataDir());
  return content;
}

class RecordingHost : public CollectionHost, public production::ProductionHost {
 public:
  Scene* scene = nullptr;
  std::vector<ObjectBehaviour*> producers;
  std::vector<std::string> opened, closed;
  int missingOI = 0, comradeRefreshes = 0;
  std::string offered;

  static const char* NameOf(CardWindow which) {
    switch (which) {
      case CardWindow::Collection: return "AllCards";
      case CardWindow::ProducerCard: return "CardInfo";
      case CardWindow::CollectionCard: return "CardInfoEpic";
      case CardWindow::ShopCard: return "CardInfoShop";
      case CardWindow::PromotionResult: return "Promote_card";
    }
    return "";
  }
  void OpenWindow(Node* window) override { opened.push_back(window ? window->name() : "(none)"); }
  void CloseWindow(Node* window) override { closed.push_back(window ? window->name() : "(none)"); }
  void CloseAllTabs() override {}
  Node* WindowOf(CardWindow which) override { return scene->find(NameOf(which)); }
  void RunSequence(Sequence) override {}
  bool IntroductionRuns() const override { return false; }
  void OpenNPC(int, float) override {}
  void ShowMissingOI() override { ++missingOI; }
  const std::vector<ObjectBehaviour*>& Producers() const override { return producers; }
  void RefreshComradeRates() override { ++comradeRefreshes; }
  std::string OfferedCard(const Node*) const override { return offered; }
  void ProductionAchievementReached(production::ProductionAchievement) override {}
};

// The parts a producer is built with; none of them is shown here.
struct BareTable {
  std::vector<Label*> potato;
  Label* comrades = nullptr;
  Node* none = nullptr;
  std::array<std::vector<TabButton>, content::kBiomeCount> tabs{};
};

class CardCollectionTest : public ::testing::Test {
 protected:
  platform::HeadlessServices headless;
  std::unique_ptr<Scene> scene;
  RecordingHost host;
  economy::Wallet wallet;
  BareTable bare;
  std::unique_ptr<CardCollection> collection;
  std::unique_ptr<production::ProducerTable> table;

  state::Store& store() { return headless.store; }

  // A new scene with the collection's views and the producers of Card_1
  // (biome 1) and Card_11 (biome 2), over the store as it is now.
  void Build() {
    collection = std::make_unique<CardCollection>();
    host.producers.clear();
    table = std::make_unique<production::ProducerTable>(production::ProducerTable{
        host.producers, bare.potato, bare.comrades, wallet, bare.none, bare.none, bare.none,
        collection->copiesForLevelUp, collection->crystalForLevelUp,
        {&bare.tabs[0], &bare.tabs[1], &bare.tabs[2], &bare.tabs[3], &bare.tabs[4]}});
    scene = std::make_unique<Scene>(headless.services);
    host.scene = scene.get();
    scene->load([&](Scene& s) {
      Node& commands = s.createNode("Commands");
      Node& windows = s.createNode("Windows");
      for (int number : {1, 11}) {
        Node& node = s.createNode("Card_" + std::to_string(number));
        host.producers.push_back(&node.addComponent<ObjectBehaviour>(Shipped().Producer(number), *table, host));
      }
      BuildCollectionWindow(s, windows, *collection, commands, Shipped());
      BuildProducerCardWindow(s, windows, *collection, commands);
      BuildCollectionCardWindow(s, windows, *collection, commands);
      BuildPromotionWindows(s, windows, *collection, commands);
    });
    wallet.Load(store());
    collection->Bind(host, wallet, headless.services);
    collection->OpenBonuses();
  }

  void Give(std::string_view card, int copies, int level) {
    store().setInt(keys::cardCount(card), copies);
    store().setInt(keys::level(card), level);
  }
  CardsOnTable& Card(int number) { return *collection->FindCard("Card_" + std::to_string(number)); }
  ObjectBehaviour& Producer(std::size_t i) { return *host.producers.at(i); }
  static std::vector<int> Numbers(const Node* container) {
    std::vector<int> numbers;
    for (const auto& child : container->children())
      if (const CardsOnTable* c = child->getComponent<CardsOnTable>()) numbers.push_back(c->number());
    return numbers;
  }
  // Opens `number` from the collection and taps its window's promotion.
  void PromoteFromCollection(int number) {
    collection->OpenAllCards();
    collection->OpenCardInfoFromTable(&Card(number).node());
    collection->PromoteEpicCard(&collection->cardInfoView.card.picture->node());
  }
};

TEST_F(CardCollectionTest, APromotionChargesItsCostOnceAndRefusesWhenTheBalanceIsShort) {
  struct Case {
    std::int64_t balance;
    bool promoted;
  };
  Build();
  const int cost = collection->crystalForLevelUp.at(1);
  ASSERT_GT(cost, 0);
  for (const Case& c : {Case{cost, true}, Case{cost - 1, false}}) {
    SCOPED_TRACE(c.balance);
    store().setInt(keys::kLevelPlayer, 3);
    Give("Card_56", 3, 1);  // a rare card with the copies its level needs
    store().setString(keys::kAllOIAllCountMinus, "0");
    Build();
    wallet.Add(economy::Currency::OI, c.balance - wallet.Balance(economy::Currency::OI));
    host.opened.clear();
    host.missingOI = 0;

    PromoteFromCollection(56);

    EXPECT_EQ(store().getInt(keys::level("Card_56")), c.promoted ? 2 : 1);
    EXPECT_EQ(wallet.Balance(economy::Currency::OI), c.promoted ? 0 : c.balance);
    EXPECT_EQ(store().getString(keys::kAllOIAllCountMinus), c.promoted ? std::to_string(cost) + " " : "0");
    EXPECT_EQ(host.missingOI, c.promoted ? 0 : 1);
    const bool resultShown = std::find(host.opened.begin(), host.opened.end(), "Promote_card") != host.opened.end();
    EXPECT_EQ(resultShown, c.promoted);
  }
}

TEST_F(CardCollectionTest, ACardAtItsHighestLevelOrShortOfCopiesIsNotPromotedNorSentToTheShop) {
  store().setInt(keys::kLevelPlayer, 3);
  Build();
  const int highest = static_cast<int>(Card(56).copiesForLevelUp.size());
  Give("Card_56", 1000, highest);
  Give("Card_57", 1, 1);  // one copy where its level needs more
  ASSERT_GT(Card(57).NeedAt(1), 1);
  Build();
  wallet.Add(economy::Currency::OI, 1'000'000);
  for (int number : {56, 57}) {
    SCOPED_TRACE(number);
    const int level = store().getInt(keys::level("Card_" + std::to_string(number)));
    PromoteFromCollection(number);
    EXPECT_EQ(store().getInt(keys::level("Card_" + std::to_string(number))), level);
  }
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), 1'000'000);
  EXPECT_EQ(host.missingOI, 0);
}

TEST_F(CardCollectionTest, ACardLevelReachesTheProducersItActsOnAndNoOthers) {
  Build();
  ASSERT_EQ(Producer(0).groupName(), "Cards_1");
  ASSERT_EQ(Producer(1).groupName(), "Cards_2");

  // Card_1 is the first producer's own card: it runs by itself, twice as fast.
  collection->SetUpOnlyCard("Card_1");
  EXPECT_TRUE(Producer(0).isAuto);
  EXPECT_EQ(Producer(0).speed, "x2");
  EXPECT_FALSE(Producer(1).isAuto);
  EXPECT_EQ(Producer(1).speed, "x1");
  EXPECT_EQ(collection->Current(), &Card(1));

  // A group power card of Cards_1 doubles twice the power of that group only.
  collection->BonusFromCards(Card(51));
  EXPECT_EQ(Producer(0).power, "x4");
  EXPECT_EQ(Producer(1).power, "x1");

  // A bonus card of Cards_1: that group's producers are handed its factor,
  // and show it.
  collection->BonusFromCards(Card(72));
  EXPECT_EQ(Producer(0).cardBonus().groupBonus, 4);
  EXPECT_EQ(Producer(0).bonus, "x4");
  EXPECT_EQ(Producer(1).cardBonus().groupBonus, 0);
  // Every group's chance starts at 1%, in the store as in what was handed.
  EXPECT_FLOAT_EQ(Producer(1).cardBonus().groupChance, 1);
  EXPECT_FLOAT_EQ(store().getFloat(keys::groupChanse("Cards_2")), 1);

  // A comrades card has the comrade rates worked out again.
  collection->BonusFromCards(Card(57));
  EXPECT_EQ(host.comradeRefreshes, 1);
}

TEST_F(CardCollectionTest, TheCollectionCountsFoundCardsAndOrdersThemByNumberOrByIndustry) {
  store().setInt(keys::kLevelPlayer, 3);
  // Found out of order: commons of industries 1 and 2, a rare and an epic
  // of industry 1, and Card_80, which needs rank 19.
  for (int number : {71, 12, 3, 51, 80}) Give("Card_" + std::to_string(number), 1, 1);
  Build();
  ASSERT_EQ(Card(12).filterCategory, 2);
  ASSERT_EQ(Card(80).fromLevelPlayer, 19);

  collection->SetUpCardsInCollection();
  EXPECT_EQ(Numbers(collection->open_cards_on_table), (std::vector<int>{3, 12, 51, 71}));
  EXPECT_EQ(collection->countCards->text(), "4/85");
  // Card_80 is locked: in neither list, still in the container of every card.
  const std::vector<int> locked = Numbers(collection->all_cards_on_table);
  EXPECT_NE(std::find(locked.begin(), locked.end(), 80), locked.end());
  for (const CardsOnTable* card : collection->NotFound()) EXPECT_LE(card->fromLevelPlayer, 3);
  EXPECT_EQ(collection->Found().size() + collection->NotFound().size() + locked.size(), 85u);

  // By industry: industry 1 by number, then industry 2; and back.
  collection->SetUpIndustry();
  EXPECT_EQ(Numbers(collection->open_cards_on_table), (std::vector<int>{3, 51, 71, 12}));
  EXPECT_TRUE(collection->filterIndustry->activeSelf());
  EXPECT_FALSE(collection->filterRarity->activeSelf());
  collection->SetUpRarity();
  EXPECT_EQ(Numbers(collection->open_cards_on_table), (std::vector<int>{3, 12, 51, 71}));

  // The catalogue holds every card once, by its rarity.
  EXPECT_EQ(collection->Catalogue(content::Rarity::Common).size(), 50u);
  EXPECT_EQ(collection->Catalogue(content::Rarity::Rare).front(), &Card(51));
  EXPECT_EQ(collection->Catalogue(content::Rarity::Rare).size() + collection->Catalogue(content::Rarity::Epic).size() +
                collection->Catalogue(content::Rarity::Supreme).size(),
            35u);

  // Closing puts every shown card back where the next showing looks.
  collection->CloseAllCards();
  EXPECT_TRUE(collection->open_cards_on_table->children().empty());
  EXPECT_EQ(Numbers(collection->all_cards_on_table).size(), 85u);
}

TEST_F(CardCollectionTest, LevelsAreKeptUnderTheCardsOwnKeysAndShownByACollectionBuiltAgain) {
  store().setInt(keys::kLevelPlayer, 3);
  Give("Card_56", 3, 1);
  // What its first level wrote: the group's chance and its counter.
  store().setFloat(keys::groupChanse("Cards_1"), 5);
  store().setInt("Cards_1_chanse_level", 1);
  Build();
  wallet.Add(economy::Currency::OI, 1000);
  PromoteFromCollection(56);
  ASSERT_EQ(store().getInt("Card_56_level"), 2);
  const std::string chance = store().getString("Cards_1_chanse_level");

  // The next game's collection reads what this one wrote.
  Build();
  EXPECT_EQ(collection->Level("Card_56"), 2);
  EXPECT_EQ(store().getString("Cards_1_chanse_level"), chance);
  collection->SetUpCardsInCollection();
  EXPECT_EQ(Card(56).levelLabel->text(), "Localization.card_level 2");
  collection->RefreshProducerCards();
  EXPECT_EQ(Producer(0).chance, "7.25%");  // its group's chance at the card's second level
}

}  // namespace
}  // namespace tt::cards

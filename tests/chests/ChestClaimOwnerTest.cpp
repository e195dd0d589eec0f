// A chest's claim without the game: the claim credits what the window
// showed (OI, gold, their counters, and the cards by the chest's rarity
// split, a rarity the level cannot draw handing its cards down), a free
// claim takes its chest off what is owed, a gold claim the balance cannot
// pay is refused and one it can is charged the price the shop offered, and
// a claim being revealed takes no second one. The claim works on a memory store, a hand-made
// chest record and a small catalogue; the host records what it asks.

#include "chests/ChestClaim.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chests/ChestsView.h"
#include "chests/RecordingCatalogue.h"
#include "content/Content.h"
#include "economy/Wallet.h"
#include "missions/MissionTable.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Keys.h"

namespace tt::chests {
namespace {

namespace keys = state::keys;
using content::Rarity;

class Runner : public Component {};

class RecordingHost : public ClaimHost, public fixture::RecordingCatalogue {
 public:
  explicit RecordingHost(Runner*& runner) : runner_(runner) {}

  std::vector<Node*> opened, closed;
  std::vector<std::string> owedClaims;
  std::vector<std::size_t> markedProducers;
  int owed = 0, owedOpened = 0, rankUps = 0, clicks = 0, collectionRefreshes = 0;

  void OpenWindow(Node* window) override { opened.push_back(window); }
  void CloseWindow(Node* window) override { closed.push_back(window); }
  void RunSequence(Sequence sequence) override { runner_->StartCoroutine(std::move(sequence)); }
  void ClickSound() override { ++clicks; }
  bool IntroductionRuns() const override { return false; }
  void OpenNPC(int, float) override {}
  bool RankUpWaiting() const override { return false; }
  int StepsDoneThisLevel() const override { return 0; }
  void ShowComradesButtons() override {}
  void ShowMissionSlots() override {}
  void MarkCardOnProducer(std::size_t producer) override { markedProducers.push_back(producer); }
  void RankUpAfterLevelChest() override { ++rankUps; }
  void ClaimOwedChest(const std::string& kind) override { owedClaims.push_back(kind); }
  int OwedChestCount() override { return owed; }
  void OpenNextOwedChest() override { ++owedOpened; }
  void RefreshOpenCollection() override { ++collectionRefreshes; }

 private:
  Runner*& runner_;
};

// chest_3 with fixed amounts and odds that always give 6 rare, 2 epic and
// 1 supreme card; the catalogue has no supreme card below level 30.
content::ChestsConfig Chests() {
  content::ChestsConfig config;
  content::ChestConfig chest;
  chest.kind = "chest_3";
  chest.number = 3;
  chest.cards = 40;
  chest.hasOI = true;
  chest.minOI = chest.maxOI = 200;
  chest.minGold = chest.maxGold = 7;
  chest.rare = {100, 6, 6};
  chest.epic = {100, 2, 2};
  chest.supreme = {100, 1, 1};
  config.chests.push_back(chest);
  return config;
}

class ChestClaimOwnerTest : public ::testing::Test {
 protected:
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  Runner* runner = nullptr;
  RecordingHost host{runner};
  content::Content content;
  economy::Wallet wallet;
  ChestOpening opening;
  missions::LootBoxView lootBox;
  ChestClaim claim;
  Label* goldPrice = nullptr;
  Node* lootBoxClose = nullptr;

  void SetUp() override {
    content.chests = Chests();
    opening.Use(content.chests);
    scene.load([&](Scene& s) {
      runner = &s.createNode("Manager").addComponent<Runner>();
      Node& windows = s.createNode("Windows");
      Node& window = s.createNode("LootBox", &windows);
      lootBox.window = &window;
      lootBoxClose = &s.createNode("LootBox_close", &window);
      lootBoxClose->setActive(false);
      lootBox.chest = &s.createNode("LootBox_chest", &window).addImage();
      lootBox.chest->setPicture("chest_3");
      goldPrice = &s.createNode("LootBox_price", &window).addLabel();
      lootBox.variants[missions::kGoldChestVariant].price = goldPrice;
      BuildRewardWindow(s, windows, opening.view, lootBox, runner->node());
    });
    wallet.Load(headless.store);
    headless.store.setInt(keys::kLevelPlayer, 5);
    claim.Bind(host, host, opening, lootBox, wallet, headless.services, &content);
    opening.Show(*content.chests.Find("chest_3"), 5, headless.random);
  }

  state::Store& store() { return headless.store; }
  bool Revealing() const { return lootBox.window->animator() && lootBox.window->animator()->getBool("isReward"); }
  // The copies credited to the catalogue's cards of `rarity`.
  int CopiesOf(Rarity rarity) {
    int copies = 0;
    for (const content::CardConfig& card : host.cards)
      if (card.rarity == rarity) copies += store().getInt(keys::cardCount(card.name));
    return copies;
  }
};

TEST_F(ChestClaimOwnerTest, AFreeClaimCreditsWhatTheWindowShowedByTheChestsSplit) {
  const ChestContents shown = opening.Shown();
  ASSERT_GT(shown.cards, 9);
  ASSERT_TRUE(claim.ClaimFree());

  EXPECT_EQ(wallet.Balance(economy::Currency::OI), shown.oi);
  EXPECT_EQ(wallet.Balance(economy::Currency::Gold), shown.gold);
  // The counters are suffix numbers: below a thousand, the blank suffix.
  EXPECT_EQ(store().getString(keys::kAllOIAllCount), std::to_string(shown.oi) + " ");
  EXPECT_EQ(store().getString(keys::kCardsAllCount), std::to_string(shown.cards) + " ");
  EXPECT_EQ(opening.CreditedKind(), "chest_3");
  // The supreme card has no drawable card at level 5: it goes to epic.
  const RaritySplit& split = opening.Split();
  EXPECT_EQ(split.rare, 6);
  EXPECT_EQ(split.epic, 3);
  EXPECT_EQ(split.supreme, 0);
  EXPECT_EQ(split.common, shown.cards - 9);
  for (Rarity rarity : content::kRarities) EXPECT_EQ(CopiesOf(rarity), split.Of(rarity)) << RarityName(rarity);
  EXPECT_FALSE(host.markedProducers.empty()) << "a common card marks its producer";
  EXPECT_EQ(host.owedClaims, std::vector<std::string>{"chest_3"});
  // OI, gold and each card drawn are queued for the reveal.
  EXPECT_GE(opening.Queued().size(), 3u);
  EXPECT_EQ(host.opened, std::vector<Node*>{opening.view.window});
  EXPECT_TRUE(Revealing());

  // A second claim while the first is revealed credits nothing.
  EXPECT_FALSE(claim.ClaimFree());
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), shown.oi);
  EXPECT_EQ(host.owedClaims.size(), 1u);

  // The window's close shows a second into the claim.
  EXPECT_FALSE(lootBoxClose->activeSelf());
  for (int i = 0; i < 11; ++i) scene.frame(0.1f);
  EXPECT_TRUE(lootBoxClose->activeSelf());
}

TEST_F(ChestClaimOwnerTest, AGoldClaimIsRefusedUnlessTheBalancePaysItsPrice) {
  const ChestContents shown = opening.Shown();
  wallet.Add(economy::Currency::Gold, 119);
  EXPECT_FALSE(claim.ClaimForGold()) << "no chest was offered for gold";
  EXPECT_EQ(wallet.Balance(economy::Currency::Gold), 119);
  // The price label only shows the price the shop offered.
  goldPrice->setText("1");
  claim.OfferForGold(120);
  EXPECT_FALSE(claim.ClaimForGold());
  EXPECT_EQ(wallet.Balance(economy::Currency::Gold), 119);
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), 0);
  EXPECT_EQ(CopiesOf(Rarity::Common) + CopiesOf(Rarity::Rare), 0);
  EXPECT_TRUE(host.opened.empty());
  EXPECT_FALSE(Revealing());

  wallet.Add(economy::Currency::Gold, 1);
  EXPECT_TRUE(claim.ClaimForGold());
  EXPECT_EQ(wallet.Balance(economy::Currency::Gold), shown.gold);
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), shown.oi);
  EXPECT_TRUE(host.owedClaims.empty()) << "a chest paid at the claim was never owed";
  // Revealed: a second tap pays nothing.
  wallet.Add(economy::Currency::Gold, 120);
  EXPECT_FALSE(claim.ClaimForGold());
  EXPECT_EQ(wallet.Balance(economy::Currency::Gold), shown.gold + 120);
}

TEST_F(ChestClaimOwnerTest, ClosingTheRewardOpensTheNextOwedChestOrLetsTheProducersLookAgain) {
  ASSERT_TRUE(claim.ClaimFree());
  claim.CloseChestAnimation();
  EXPECT_FALSE(Revealing());
  EXPECT_EQ(host.clicks, 1);
  EXPECT_EQ(host.closed, (std::vector<Node*>{opening.view.window, lootBox.window}));
  EXPECT_EQ(host.producerChecks, 1);
  EXPECT_EQ(host.owedOpened, 0);
  EXPECT_EQ(host.collectionRefreshes, 1);

  host.owed = 1;
  opening.Show(*content.chests.Find("chest_3"), 5, headless.random);
  ASSERT_TRUE(claim.ClaimFree()) << "the close let the next claim in";
  claim.CloseChestAnimation();
  EXPECT_EQ(host.owedOpened, 1);
  EXPECT_EQ(host.producerChecks, 1);
}

}  // namespace
}  // namespace tt::chests

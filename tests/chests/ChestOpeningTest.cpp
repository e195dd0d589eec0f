// The chest on show without the game: what it holds, when it is the level
// chest, how the claim splits its cards by rarity, and the reward list the
// reveal goes through (on a bare scene of five entries).

#include "chests/ChestOpening.h"

#include <gtest/gtest.h>

#include "content/ContentTestSources.h"
#include "content/LoadContent.h"
#include "economy/Wallet.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"

namespace tt::chests {
namespace {

const content::Content& ShippedContent() {
  static const content::Content content = content::LoadContent(content::testing::ShippedDataDir());
  return content;
}
const content::ChestsConfig& Shipped() { return ShippedContent().chests; }
const content::MissionsConfig& Sheet() { return ShippedContent().missions; }

constexpr std::array<bool, 4> kAllDrawable{true, true, true, true};

TEST(ChestOpening, HoldsTheLastChestShownAndKnowsTheLevelChest) {
  ChestOpening opening(Shipped());
  platform::Random random(3);
  const ChestContents& level = opening.ShowLevelChest(5, Sheet(), random);
  EXPECT_TRUE(opening.LevelChestShown());
  EXPECT_EQ(level.atLeastRare, 7);  // the level chest after chest_3
  const int cards = level.cards;

  // Another reward on show ends the level chest and keeps what it held.
  opening.EndLevelChest();
  EXPECT_FALSE(opening.LevelChestShown());
  EXPECT_EQ(opening.Shown().cards, cards);

  opening.ShowLevelChest(5, Sheet(), random);
  const ChestContents& chest = opening.Show(*Shipped().Find("chest_7"), 5, random);
  EXPECT_FALSE(opening.LevelChestShown());
  EXPECT_EQ(chest.oi, 0);
  EXPECT_EQ(chest.cards, Shipped().CardsAt(*Shipped().Find("chest_7"), 5));
}

TEST(ChestOpening, WithoutContentNothingIsDrawnOrSplit) {
  ChestOpening opening;
  platform::Random random(3);
  opening.Hold({.oi = 4, .cards = 9});
  opening.Show(*Shipped().Find("chest_1"), 5, random);
  EXPECT_EQ(opening.Shown().oi, 4);
  EXPECT_EQ(opening.SplitCards("chest_1", 5, kAllDrawable, random).common, 0);
}

TEST(ChestOpening, TheClaimSplitsTheHeldCardsByTheKindsOdds) {
  ChestOpening opening(Shipped());
  platform::Random random(11);
  struct Case {
    int level;
    const char* kind;
    std::array<bool, 4> drawable;
    RaritySplit expected;
  };
  // chest_6 always gives 48 rare, 16 epic and 1 supreme from level 3; below
  // it every card is common; a rarity the level cannot draw hands its cards down.
  const Case cases[] = {
      {2, "chest_6", kAllDrawable, {80, 0, 0, 0}},
      {3, "chest_6", kAllDrawable, {15, 48, 16, 1}},
      {3, "chest_6", {true, true, true, false}, {15, 48, 17, 0}},
      {3, "no_chest", kAllDrawable, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    opening.Hold({.cards = 80});
    const RaritySplit& split = opening.SplitCards(c.kind, c.level, c.drawable, random);
    EXPECT_EQ(split.common, c.expected.common) << c.kind << " at " << c.level;
    EXPECT_EQ(split.rare, c.expected.rare) << c.kind << " at " << c.level;
    EXPECT_EQ(split.epic, c.expected.epic) << c.kind << " at " << c.level;
    EXPECT_EQ(split.supreme, c.expected.supreme) << c.kind << " at " << c.level;
    EXPECT_EQ(opening.CreditedKind(), c.kind);
  }
}

// The reward list: entry 0 OI, 1 gold, 2 … 4 cards.
class RewardQueue : public ::testing::Test {
 protected:
  RewardQueue() {
    for (int i = 0; i < 5; ++i) {
      Node& node = scene.createNode("Reward_entry_" + std::to_string(i));
      RewardEntry entry;
      entry.node = &node;
      entry.stripe = &scene.createNode("stripe", &node).addImage();
      entry.picture = &scene.createNode("picture", &node).addImage();
      entry.count = &scene.createNode("count", &node).addLabel();
      entry.fill = &scene.createNode("fill", &node).addImage();
      entry.progress = &scene.createNode("progress", &node).addLabel();
      opening.view.all_rewards.push_back(entry);
    }
  }
  RewardEntry& entry(std::size_t i) { return opening.view.all_rewards[i]; }
  static content::CardConfig Card(const char* name) {
    content::CardConfig card;
    card.name = name;
    return card;
  }

  HeadlessServices headless;
  Scene scene{headless.services};
  ChestOpening opening{Shipped()};
};

TEST_F(RewardQueue, QueuesWhatTheClaimGaveInTheOrderItIsRevealed) {
  opening.StartReveal();
  opening.QueueResource(kOIEntry, kOIPicture, 12);
  opening.QueueResource(kGoldEntry, kGoldPicture, 0);  // no gold: no entry
  opening.QueueCard(Card("Card_7"), content::Rarity::Rare, 2, 3, 10);
  opening.QueueCard(Card("Card_1"), content::Rarity::Common, 5, 5, 0);
  opening.QueueCard(Card("Card_2"), content::Rarity::Common, 1, 1, 4);
  opening.QueueCard(Card("Card_3"), content::Rarity::Common, 1, 1, 4);  // every entry shown: credited without one

  const std::vector<RewardEntry*> expected{&entry(0), &entry(2), &entry(3), &entry(4)};
  EXPECT_EQ(opening.Queued(), expected);
  EXPECT_FALSE(entry(1).node->activeSelf());
  EXPECT_EQ(entry(0).count->text(), "12");
  EXPECT_FALSE(entry(0).stripe->enabled());
  EXPECT_EQ(entry(2).picture->picture(), "Card_7");
  EXPECT_EQ(entry(2).count->text(), "x2");
  EXPECT_EQ(entry(2).progress->text(), "3/10");
  EXPECT_FLOAT_EQ(entry(2).fill->fill(), 0.3f);
  EXPECT_TRUE(entry(2).stripe->enabled());
  EXPECT_EQ(entry(2).stripe->picture(), "Color_RARE");
  EXPECT_FALSE(entry(3).stripe->enabled());
  EXPECT_FLOAT_EQ(entry(3).fill->fill(), 1.0f);  // nothing more needed: full

  // The reveal walks the queue once, then leaves it empty for the summary.
  EXPECT_EQ(opening.FirstToReveal(), &entry(0));
  std::vector<RewardEntry*> revealed{&entry(0)};
  opening.CountRevealed();
  while (RewardEntry* next = opening.NextToReveal()) {
    revealed.push_back(next);
    opening.CountRevealed();
    ASSERT_LE(revealed.size(), 4u);
  }
  EXPECT_EQ(revealed, expected);
  EXPECT_TRUE(opening.Queued().empty());
  EXPECT_EQ(opening.RevealedCount(), 0);
}

TEST_F(RewardQueue, AResourceRewardIsRevealedAloneAndANewClaimHidesTheLastOnesEntries) {
  opening.QueueCard(Card("Card_7"), content::Rarity::Epic, 1, 1, 2);
  opening.StartReveal();
  EXPECT_TRUE(opening.Queued().empty());
  for (const RewardEntry& e : opening.view.all_rewards) EXPECT_FALSE(e.node->activeSelf());

  opening.ShowResourceReward(kGoldPicture, "7");
  EXPECT_TRUE(opening.Queued().empty());
  EXPECT_EQ(entry(0).picture->picture(), kGoldPicture);
  EXPECT_EQ(entry(0).count->text(), "7");
  EXPECT_EQ(opening.FirstToReveal(), &entry(0));
  opening.CountRevealed();
  EXPECT_EQ(opening.NextToReveal(), nullptr);
}

// The manager's side of the reveal, written down: which effects the reveal
// asked for, on which node.
class RecordingHost final : public RevealHost {
 public:
  std::vector<std::string> calls;
  void RunSequence(Sequence) override { calls.push_back("run"); }
  Sequence ShowThenTakeTaps(Node* node, float) override { return note("panel " + node->name()); }
  Sequence ShowAfter(Node* node, float seconds) override {
    return note("after " + std::to_string(seconds) + " " + node->name());
  }
  Sequence FlyIcons(economy::Currency currency, Node*, Node* to, std::string amount) override {
    return note(std::string(currency == economy::Currency::OI ? "OI" : "gold") + " to " + to->name() + " +" + amount);
  }
  void SetLootBoxFlag(std::string_view flag, bool value) override {
    calls.push_back(std::string(flag) + (value ? " on" : " off"));
  }

 private:
  Sequence note(std::string call) {
    calls.push_back(std::move(call));
    return {};
  }
};

// Each tap shows the next entry on the reveal card with its panel; OI flies
// to the total, which shows the balance; after the last the summary, and
// its close waits for the last entry's pop-in.
TEST_F(RewardQueue, EachTapRevealsTheNextEntryThenTheSummary) {
  RewardView& v = opening.view;
  auto node = [this](const char* name) { return &scene.createNode(name); };
  v.card_reward.node = node("Reward_card");
  v.card_reward.amount = &scene.createNode("Reward_card_amount", v.card_reward.node).addLabel();
  v.card_reward.picture = &scene.createNode("Reward_card_picture", v.card_reward.node).addImage();
  v.card_reward_info_oi.node = node("Reward_info_oi");
  v.card_reward_info_card.node = node("Reward_info_card");
  v.all_oi_reward.node = node("Reward_total_oi");
  v.all_oi_reward.value = &scene.createNode("Reward_total_oi_value", v.all_oi_reward.node).addLabel();
  v.summary = node("Reward_summary");
  v.summary->setActive(false);
  v.button_closeAllReward = node("Reward_close");
  state::Store store;
  economy::Wallet wallet;
  wallet.Load(store);
  wallet.Add(economy::Currency::OI, 512);
  RecordingHost host;
  opening.Bind(host, wallet, headless.services);

  opening.StartReveal();
  opening.QueueResource(kOIEntry, kOIPicture, 12);
  opening.QueueCard(Card("Card_7"), content::Rarity::Rare, 2, 3, 10);
  opening.NextCard();
  EXPECT_EQ(v.card_reward.amount->text(), "12");
  EXPECT_EQ(v.card_reward.picture->picture(), kOIPicture);
  EXPECT_TRUE(v.all_oi_reward.node->activeSelf());
  EXPECT_EQ(v.all_oi_reward.value->text(), "512");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"OI to Reward_total_oi +12", "run", "panel Reward_info_oi", "run"}));

  host.calls.clear();
  opening.NextCard();
  EXPECT_EQ(v.card_reward.amount->text(), "x2");
  EXPECT_FALSE(v.all_oi_reward.node->activeSelf());  // the last entry's total goes with it
  EXPECT_EQ(host.calls, (std::vector<std::string>{"panel Reward_info_card", "run"}));
  EXPECT_FALSE(v.summary->activeSelf());

  host.calls.clear();
  opening.NextCard();
  EXPECT_TRUE(v.summary->activeSelf());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"after " + std::to_string(opening.CloseDelay()) + " Reward_close", "run"}));
  EXPECT_TRUE(opening.Queued().empty());
}

TEST_F(RewardQueue, WithoutTheManagerTheRevealDoesNothing) {
  opening.QueueResource(kOIEntry, kOIPicture, 12);
  opening.NextCard();
  opening.OpenChestAnimation();
  EXPECT_EQ(opening.Queued().size(), 1u);
  EXPECT_EQ(opening.RevealedCount(), 0);
}

}  // namespace
}  // namespace tt::chests

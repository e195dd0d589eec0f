// Chest claims on the whole game: the manager's chest draw into the reward
// list and the collection, the rarity split of a chest, the three claims, the
// reveal and the close, and the shop's card offers with their saved keys.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <limits>
#include <numeric>
#include <set>
#include <string>

#include "cards/CardsOnTable.h"
#include "missions/MissionBehaviour.h"
#include "presentation/ScaleOnEnabled.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// Random draws in turn from a script: an integer draw a … b gives a + value,
// a real draw its low end for 0 and its high end for kHigh. Past the script
// the draws come from a seeded engine again.
constexpr std::uint32_t kHigh = std::numeric_limits<std::uint32_t>::max();
// The script replaces the game's random source outright, so whatever the game draws next takes
// from it, whichever part asks. Call it after the first frames and right before the draw under
// test: the first frame draws the shop's offers and would use up the scripted values.
void Script(GameHarness& game, std::initializer_list<std::uint32_t> values) {
  // The queue and the engine are held through shared pointers because std::function copies its
  // callable. Copies of the source then advance one common script, where a queue captured by value
  // would start over in a copy.
  auto queue = std::make_shared<std::deque<std::uint32_t>>(values);
  auto engine = std::make_shared<std::mt19937>(7u);
  game.services().random = platform::Random(std::function<std::uint32_t()>([queue, engine] {
    // The fixed seed keeps draws past the script the same from run to run, so a test may script
    // just the draws it cares about.
    if (queue->empty()) return static_cast<std::uint32_t>((*engine)());
    const std::uint32_t v = queue->front();
    queue->pop_front();
    return v;
  }));
}

// Takes the board's first slot without a check, so the game must have started and filled its
// board.
MissionBehaviour& Carrier(GameHarness& game) { return *game.manager().missionBoard.slots.front(); }
// Writes the saved level and nothing else: no rank-up runs, and offers drawn at the old level stay
// until they are set up again.
void AtLevel(GameHarness& game, int level) { game.store().setInt(keys::kLevelPlayer, level); }
int Copies(GameHarness& game, const std::string& card) { return game.store().getInt(keys::cardCount(card)); }
// Card groups fill the entries from 2 upwards, while a mission's single resource reward shows in
// entry 0.
std::string Entry(int i) { return "Reward_entry_" + std::to_string(i); }

// Each case gets its own game, so copies and list entries can't carry over. With 15 cards there is
// one group and the lone scripted value picks the card; from 16 the first value picks the split
// and the second the card. {0, 4} with 16 common cards thus puts 6 copies on index 4 and 10 on
// index 5.
TEST(ChestDraw, GroupsGoToConsecutiveCardsAndShowInTheRewardList) {
  struct Case {
    const char* rarity;
    int level, cards;
    std::initializer_list<std::uint32_t> draws;  // the split's choice (16 cards and more), then the first card
    std::vector<int> groups;
  };
  const Case cases[] = {
      {"common", 1, 15, {4}, {15}},
      {"common", 1, 16, {0, 4}, {6, 10}},
      {"common", 1, 16, {1, 4}, {4, 12}},
      {"common", 1, 16, {2, 4}, {14, 2}},
      {"epic", 99, 100, {0, 0}, {20, 30, 50}},
      {"epic", 99, 100, {1, 0}, {40, 30, 30}},
      {"epic", 99, 100, {2, 0}, {60, 30, 10}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.rarity << " " << test.cards);
    GameHarness game;
  game.frames(1);
    game.frames(1);
    // The level has to be set before the draw because it decides which cards can be drawn; at
    // level 1 no rare card can be.
    AtLevel(game, test.level);
    Script(game, test.draws);
    GamesManager& m = game.manager();
    const auto& catalogue = std::string(test.rarity) == "common" ? m.cardCollection.cards_common : m.cardCollection.cards_epic;
    m.chestClaim.CardsIntoGroup(test.cards, test.rarity);
    for (std::size_t g = 0; g < test.groups.size(); ++g) {
      // The group's place is added to the scripted first card, which is index 4 in the common
      // cases and 0 in the epic ones. The second epic group is therefore looked up at index 1.
      const std::string card = catalogue[g + (std::string(test.rarity) == "common" ? 4 : 0)]->cardName();
      EXPECT_EQ(Copies(game, card), test.groups[g]) << card;
      // Entries 0 and 1 lie before the card groups, so group g shows in entry g + 2.
      const std::string entry = Entry(2 + static_cast<int>(g));
      EXPECT_EQ(game.node(entry + "_picture").image()->picture(), card);
      EXPECT_EQ(game.text(entry + "_count"), "x" + std::to_string(test.groups[g]));
      // The copies against what the card's level (0, never found) needs.
      EXPECT_EQ(game.text(entry + "_progress_text"),
                std::to_string(test.groups[g]) + "/" + std::to_string(m.FindCard(card)->NeedAt(0)));
      EXPECT_EQ(game.node(entry + "_stripe").image()->enabled(), std::string(test.rarity) != "common");
    }
    // The entry after the last group must stay hidden. For two groups that is entry 4, as entries
    // 2 and 3 are in use.
    EXPECT_FALSE(game.node(Entry(2 + static_cast<int>(test.groups.size()))).activeSelf());
    EXPECT_EQ(m.chestOpening.Queued().size(), test.groups.size());
  }
}

// When there are more groups than cards, the pick wraps round to the start. From index 1 the
// groups 20, 30 and 50 go to cards 1, 0 and 1, so one card ends with 70 copies and the other with
// 30.
TEST(ChestDraw, TwoDrawableCardsTakeThreeGroupsInTurn) {
  GameHarness game;
  game.frames(1);
  AtLevel(game, 99);
  GamesManager& m = game.manager();
  // Cutting the list to two cards, both drawable at level 99, is what forces the wrap.
  m.cardCollection.cards_rare.resize(2);
  Script(game, {0, 1});  // 20/30/50, first card the second
  m.chestClaim.CardsIntoGroup(100, "rare");
  EXPECT_EQ(Copies(game, m.cardCollection.cards_rare[1]->cardName()), 20 + 50);
  EXPECT_EQ(Copies(game, m.cardCollection.cards_rare[0]->cardName()), 30);
  // The last pick is the index that took the final group, here 1 again after the wrap.
  EXPECT_EQ(m.chestOpening.LastPick(), 1);
  // Entries are queued by group, not by card: the card drawn twice has two entries.
  EXPECT_EQ(m.chestOpening.Queued().size(), 3u);
}

TEST(ChestDraw, TheIntroductionGivesEveryCommonCardToTheFirstProducersCard) {
  GameHarness game({.introduction = true});
  game.frames(1);
  GamesManager& m = game.manager();
  ASSERT_TRUE(m.IntroductionRuns());
  // The 7 would pick the eighth common card in a normal game, so copies on the first card show
  // that the introduction overrides the draw.
  Script(game, {0, 7});
  m.chestClaim.CardsIntoGroup(100, "common");
  EXPECT_EQ(Copies(game, m.cardCollection.cards_common[0]->cardName()), 100);
  for (chests::RewardEntry* entry : m.chestOpening.Queued()) EXPECT_EQ(entry->picture->picture(), "Card_1");
  m.chestClaim.CardsIntoGroup(5, "rare");  // rare cards are not held back (none is drawable at level 1)
  // The three entries are those of the common groups; the rare call has added none.
  EXPECT_EQ(m.chestOpening.Queued().size(), 3u);
}

TEST(ChestDraw, AFirstCopyAppliesTheCardsLevelAndMarksItsProducerFurtherCopiesDoNot) {
  GameHarness game;
  game.frames(1);
  GamesManager& m = game.manager();
  // Three cards are too few to split, so the one scripted value is the card's index: 4 gives
  // Card_5.
  Script(game, {4});
  m.chestClaim.CardsIntoGroup(3, "common");
  EXPECT_EQ(game.store().getInt(keys::level("Card_5")), 1);
  EXPECT_EQ(game.store().getString(keys::isAuto("Card_5")), "yes");
  // This counter is saved as text with a space at its end, and the comparison has to include it.
  EXPECT_EQ(game.store().getString(keys::kCardsAllCountMinus), "1 ");

  // A found card's further copies: its producer shows the card's marker,
  // and no level comes from copies.
  ObjectBehaviour& producer = *m.allObjects[4];
  ASSERT_EQ(producer.producerName(), "Card_5");
  // The marker is taken off by hand so that the checks after the second draw can pass just when
  // that draw puts it back.
  producer.bonusCardImage->setActive(false);
  producer.bonusCardImage->image()->setPicture("");
  // The first draw used up the script. Without a new one the seeded engine would choose the card,
  // and it might not be Card_5.
  Script(game, {4});
  m.chestClaim.CardsIntoGroup(3, "common");
  EXPECT_EQ(Copies(game, "Card_5"), 6);
  EXPECT_EQ(game.store().getInt(keys::level("Card_5")), 1);
  // The counter goes by cards found, not by copies: it stays at 1 although Card_5 now has 6
  // copies.
  EXPECT_EQ(game.store().getString(keys::kCardsAllCountMinus), "1 ");
  EXPECT_TRUE(producer.bonusCardImage->activeSelf());
  EXPECT_EQ(producer.bonusCardImage->image()->picture(), "Card_5");
}

TEST(ChestDraw, NothingOrAnUnknownRarityDrawsNothing) {
  GameHarness game;
  game.frames(1);
  GamesManager& m = game.manager();
  // The three pairs cover zero, a negative count and a rarity without a catalogue. One game serves
  // them all, since none may leave anything in the queue.
  for (auto [cards, rarity] : {std::pair{0, "common"}, std::pair{-3, "common"}, std::pair{5, "golden"}}) {
    m.chestClaim.CardsIntoGroup(cards, rarity);
    EXPECT_TRUE(m.chestOpening.Queued().empty()) << rarity << " " << cards;
  }
}

// The carrier slot holds a chest of `kind` with exactly these contents.
MissionBehaviour& Holding(GameHarness& game, const char* kind, int oi, int gold, int cards) {
  // The slot is first set up for the kind, then Hold puts the given contents in place, so Hold
  // must come last. The contents are held by the manager's chestOpening, not passed to the slot,
  // and fields not named in the initialiser keep their defaults.
  MissionBehaviour& slot = Carrier(game);
  slot.CalculateChestFree(kind);
  game.manager().chestOpening.Hold({.oi = oi, .gold = gold, .cards = cards});
  return slot;
}

// Adds up the saved copies of Card_1 to Card_85. It is a total for the whole game, so it equals
// what one chest gave just when no copies were there before.
int CardsCredited(GameHarness& game) {
  int total = 0;
  for (int n = 1; n <= 85; ++n) total += Copies(game, "Card_" + std::to_string(n));
  return total;
}

// Below level 3 the odds are not used and all 80 cards are common. At level 3 the same chest gives
// 15 + 48 + 16 + 1 = 80, and chest_7 turns all of its 9 cards into epic ones.
TEST(ChestCredit, SplitsTheCardsByTheChestsOddsFromLevelThree) {
  struct Case {
    int level;
    const char* kind;
    int cards;
    int common, rare, epic, supreme;
  };
  const Case cases[] = {
      {2, "chest_6", 80, 80, 0, 0, 0},
      {3, "chest_6", 80, 15, 48, 16, 1},
      {5, "chest_7", 9, 0, 0, 9, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.kind << " at level " << test.level);
    GameHarness game;
  game.frames(1);
    game.frames(1);
    AtLevel(game, test.level);
    GamesManager& m = game.manager();
    m.chestOpening.SetCreditedKind(test.kind);
    m.chestClaim.CountRarityCards(&Holding(game, test.kind, 0, 0, test.cards), false, false);
    EXPECT_EQ(m.chestOpening.Split().common, test.common);
    EXPECT_EQ(m.chestOpening.Split().rare, test.rare);
    EXPECT_EQ(m.chestOpening.Split().epic, test.epic);
    EXPECT_EQ(m.chestOpening.Split().supreme, test.supreme);
    // The split must neither lose nor add cards in rounding, and the parts must reach the
    // collection in full.
    EXPECT_EQ(CardsCredited(game), test.cards);
    EXPECT_EQ(game.store().getString(keys::kCardsAllCount), std::to_string(test.cards) + " ");
  }
}

// Level 3's level chest follows chest_3 and splits by its own odds: 8 or 7
// rare cards where chest_3 gives 7 or 6.
TEST(ChestCredit, TheLevelChestSplitsByItsOwnOdds) {
  GameHarness game;
  game.frames(1);
  AtLevel(game, 3);
  GamesManager& m = game.manager();
  std::set<int> seen;
  // The draws are not scripted here. Forty rounds give both possible rare counts the chance to
  // turn up, and the set compared after the loop needs both 7 and 8 and nothing else.
  for (int i = 0; i < 40; ++i) {
    m.chestClaim.CountRarityCards(&Holding(game, "chest_3", 0, 0, 20), true, false);
    EXPECT_EQ(m.chestOpening.CreditedKind(), "chest_4");  // the picture it shows
    seen.insert(m.chestOpening.Split().rare);
    EXPECT_EQ(m.chestOpening.Split().common + m.chestOpening.Split().rare + m.chestOpening.Split().epic + m.chestOpening.Split().supreme, 20);
  }
  EXPECT_EQ(seen, (std::set<int>{7, 8}));
}

TEST(ChestCredit, OIAndGoldComeFirstInTheRewardListAndRaiseTheirCounters) {
  GameHarness game;
  game.frames(1);
  GamesManager& m = game.manager();
  // The counter starts apart from the balance, at 5 against 40, so the two sums can't be confused:
  // 40 + 12 = 52 is the balance and 5 + 12 = 17 the counter.
  game.store().setString(keys::kAllOIAllCount, "5");
  game.setBalance(economy::Currency::OI, 40);
  m.chestClaim.CountRarityCards(&Holding(game, "chest_1", 12, 3, 2), false, false);
  EXPECT_EQ(game.text("All_OI"), "52");
  EXPECT_EQ(game.store().getString(keys::kAllOI), "52");
  EXPECT_EQ(game.store().getString(keys::kAllOIAllCount), "17 ");
  EXPECT_EQ(game.store().getString(keys::kAllGold), "3");
  ASSERT_EQ(m.chestOpening.Queued().size(), 3u);  // OI, gold, one card of two copies
  EXPECT_EQ(m.chestOpening.Queued()[0]->picture->picture(), "main_resource_blue");
  EXPECT_EQ(m.chestOpening.Queued()[0]->count->text(), "12");
  EXPECT_EQ(m.chestOpening.Queued()[1]->picture->picture(), "main_resource_yellow");
  // The close waits for the entry that pops in last, so its delay is taken from the end of the
  // queue.
  EXPECT_EQ(m.chestOpening.CloseDelay(), m.chestOpening.Queued()[2]->effect->timeDelay);
}

// Claims the carrier's chest as the shop's free chest does and opens it.
void ClaimFreeAndOpen(GameHarness& game) {
  game.manager().chestClaim.GetRewardFree(&Carrier(game).node());
  game.manager().chestOpening.OpenChestAnimation();
  game.seconds(1.1);
}

TEST(ChestReveal, AChestWithoutOIAndGoldRevealsOnlyItsCards) {
  GameHarness game;
  game.frames(1);
  Holding(game, "chest_1", 0, 0, 2);
  ClaimFreeAndOpen(game);
  GamesManager& m = game.manager();
  // Amounts of zero get no entry, so the two copies of one card are the whole queue.
  ASSERT_EQ(m.chestOpening.Queued().size(), 1u);
  EXPECT_EQ(game.node("Reward_card_picture").image()->picture(), m.chestOpening.Queued()[0]->picture->picture());
  EXPECT_EQ(game.text("Reward_card_amount"), "x2");
  EXPECT_FALSE(game.shown("Reward_total_oi"));
  game.seconds(0.3);
  EXPECT_TRUE(game.shown("Reward_info_card"));
  EXPECT_EQ(game.text("Reward_info_card_level"), "Level 1");
  // With a single reward there is nothing left to reveal, and the first tap leads straight to the
  // summary. The close button follows later, which is why it is checked both before and after a
  // wait.
  EXPECT_TRUE(game.tap("Reward_tap").ok);
  EXPECT_TRUE(game.shown("Reward_summary"));
  EXPECT_FALSE(game.shown("Reward_close"));
  game.seconds(1);
  EXPECT_TRUE(game.shown("Reward_close"));
  EXPECT_EQ(game.node(Entry(2)).scale().x, 1);  // the entry popped back in
}

TEST(ChestReveal, ACommonCardInAnEntryARareOneUsedShowsNoStripe) {
  GameHarness game;
  game.frames(1);
  game.node(Entry(2) + "_stripe").image()->setPicture("Color_RARE");  // left from an earlier chest
  Holding(game, "chest_1", 0, 0, 2);
  ClaimFreeAndOpen(game);
  EXPECT_EQ(game.node("Reward_card_stripe").image()->colour().a, 0);
}

TEST(ChestReveal, OIIsRevealedWithThePlayersTotalAndFlyingIcons) {
  GameHarness game;
  game.frames(1);
  Holding(game, "chest_1", 9, 0, 0);
  ClaimFreeAndOpen(game);
  EXPECT_EQ(game.text("Reward_card_amount"), "9");
  EXPECT_TRUE(game.shown("Reward_total_oi"));
  EXPECT_EQ(game.text("Reward_total_oi_value"), "9");
  EXPECT_EQ(game.node("Reward_card_stripe").image()->colour().a, 0);
  game.seconds(0.3);
  EXPECT_EQ(game.text("Reward_info_oi_title"), "OI");
}

// The price is taken and the chest's own gold is added in one claim: 500 − 120 + 7 = 387. A second
// claim that went through would leave 274.
TEST(ChestClaim, GoldChestsTakeThePriceOfTheGoldVariant) {
  GameHarness game;
  game.frames(1);
  GamesManager& m = game.manager();
  game.setBalance(economy::Currency::Gold, 500);
  m.chestClaim.OfferForGold(120);
  Holding(game, "chest_4", 0, 7, 0);
  m.chestClaim.GetRewardGold(&Carrier(game).node());
  EXPECT_EQ(game.text("All_gold"), "387");
  EXPECT_EQ(game.store().getString(keys::kAllGold), "387");
  m.chestClaim.GetRewardGold(&Carrier(game).node());  // the chest is being revealed: no second claim
  EXPECT_EQ(game.text("All_gold"), "387");
}

TEST(ChestClose, ASecondSuperChestOpensNextTheLastLetsTheProducersCheckTheirCards) {
  // The game is held back from starting so that the owed chests are in the store before the start
  // reads them.
  GameHarness game{GameHarness::Options{.start = false}};
  game.store().setInt(keys::kSuperChest, 2);  // two bought chests still owed
  game.store().setString(keys::kSuperChestName, "chest_7");
  game.start();
  game.frames(1);
  GamesManager& m = game.manager();
  ASSERT_EQ(m.missionBoard.lootBox.chest->picture(), "chest_7");
  ClaimFreeAndOpen(game);
  ObjectBehaviour& first = *m.allObjects.front();
  // The first producer is given a found card and its marker is switched off, so the marker coming
  // on shows when the producers check their cards.
  game.store().setString(keys::isAuto(first.producerName()), "yes");
  first.bonusCardImage->setActive(false);

  // This close takes the owed count from 2 to 1 and opens the loot box again with the next chest.
  // The producers' check is put off until no chest is owed, so the marker is still off here.
  m.chestClaim.CloseChestAnimation();
  game.seconds(0.1);
  EXPECT_EQ(game.store().getInt(keys::kSuperChest), 1);
  EXPECT_TRUE(game.node("LootBox").animator()->getBool("isOpen"));
  EXPECT_EQ(game.node("LootBox").scale().x, 1);
  EXPECT_TRUE(game.shown("LootBox_variant_3"));
  EXPECT_EQ(game.text("LootBox_title"), "Free Chest");
  EXPECT_EQ(Carrier(game).Opening().Shown().oi, 0);  // a chest_7 holds no OI
  EXPECT_FALSE(first.bonusCardImage->activeSelf());

  // The second close brings the count to 0. Now the producers check their cards and both windows
  // shrink away.
  ClaimFreeAndOpen(game);
  m.chestClaim.CloseChestAnimation();
  EXPECT_EQ(game.store().getInt(keys::kSuperChest), 0);
  EXPECT_TRUE(first.bonusCardImage->activeSelf());
  game.seconds(0.5);
  EXPECT_EQ(game.node("LootBox").scale().x, 0);
  EXPECT_EQ(game.node("Reward_window").scale().x, 0);
}

TEST(ChestClaim, AResourceRewardIsTheOnlyEntryRevealed) {
  GameHarness game;
  game.frames(1);
  GamesManager& m = game.manager();
  MissionBehaviour& slot = Carrier(game);
  slot.rewardMission = "main_resource_yellow";
  slot.countRewardMission = "7";
  // The active button stands for a finished mission, which the claim is meant for.
  slot.rewardButton->setActive(true);  // the mission is complete
  m.chestClaim.GetReward(&slot.node());
  EXPECT_EQ(game.text("All_gold"), "7");
  // A resource reward bypasses the queue: it is written straight into entry 0 and still goes
  // through the same reveal and summary.
  EXPECT_TRUE(m.chestOpening.Queued().empty());
  EXPECT_EQ(game.node(Entry(0) + "_picture").image()->picture(), "main_resource_yellow");
  m.chestOpening.OpenChestAnimation();
  game.seconds(1.1);
  EXPECT_EQ(game.text("Reward_card_amount"), "7");
  EXPECT_TRUE(game.shown("Reward_total_gold"));
  game.seconds(0.3);
  EXPECT_EQ(game.text("Reward_info_oi_title"), "Gold");
  ASSERT_TRUE(game.tap("Reward_tap").ok);
  EXPECT_TRUE(game.shown("Reward_summary"));
  EXPECT_TRUE(game.shown(Entry(0)));
  EXPECT_FALSE(game.shown(Entry(2)));
}

TEST(ChestClaim, TheLevelChestIsCreditedAsItsOwnRecord) {
  GameHarness game;
  game.frames(1);
  AtLevel(game, 3);
  GamesManager& m = game.manager();
  MissionBehaviour& slot = Carrier(game);
  slot.CalculateLevelChest();
  // The drawn contents are copied and just the OI is replaced, so the expected balance is known
  // while the cards remain as drawn for the level chest.
  chests::ChestContents contents = m.chestOpening.Shown();
  contents.oi = 30;
  m.chestOpening.Hold(contents);
  m.chestClaim.GetReward(&slot.node());
  EXPECT_EQ(m.chestOpening.CreditedKind(), "chest_4");
  EXPECT_EQ(game.text("All_OI"), "30");
  EXPECT_EQ(CardsCredited(game), slot.Opening().Shown().cards);
  // The rank-up that follows the credit starts the next level's steps.
  EXPECT_EQ(game.store().getInt(keys::kLevelPlayer), 4);
  EXPECT_EQ(game.store().getInt(keys::kCurStep), 0);
}

// A new game's first mission, done, is claimed by taps.
TEST(ChestClaim, AMissionsChestIsCreditedOnceAndRevealedToTheEnd) {
  GameHarness game;
  game.seconds(0.1);
  const MissionBehaviour& first = Carrier(game);
  // Saving the mission's price as its progress completes it; the short wait after it lets the
  // board notice.
  game.store().setString(first.saveNameMission, first.priceMission);
  game.seconds(0.2);
  const CommandResult opened = game.tap("Mission_1/Mission_reward");
  ASSERT_TRUE(opened.ok) << opened.error;
  const MissionBehaviour& slot = Carrier(game);
  // The amounts are copied before the claim, to be compared with the balances after it and again
  // after the close.
  const int oi = slot.Opening().Shown().oi, gold = slot.Opening().Shown().gold, cards = slot.Opening().Shown().cards;
  ASSERT_GT(oi, 0);
  ASSERT_TRUE(game.tap("LootBox_claim_0").ok);
  const std::size_t toReveal = game.manager().chestOpening.Queued().size();
  // The tap itself succeeds, but the amounts below must still be those of one claim.
  ASSERT_TRUE(game.tap("LootBox_claim_0").ok);  // the window is still up behind the reward: a second tap
  EXPECT_EQ(game.text("All_OI"), std::to_string(oi));
  EXPECT_EQ(game.text("All_gold"), std::to_string(gold));
  EXPECT_EQ(CardsCredited(game), cards);
  EXPECT_EQ(game.store().getString(keys::kCardsAllCount), std::to_string(cards) + " ");
  EXPECT_EQ(game.store().getInt(keys::kCurStep), 1);
  EXPECT_EQ(game.store().getString(keys::submission(1)), "no");
  EXPECT_FALSE(game.shown("Mission_1"));  // level one's three sub-missions are all taken

  ASSERT_TRUE(game.tap("Reward_chest").ok);
  EXPECT_FALSE(game.tap("Reward_chest").ok);  // opened once
  game.seconds(1.1);
  std::size_t taps = 0;
  // Opening the chest already shows the first reward, so a queue of three takes two taps for the
  // others and one for the summary. The limit of 20 ends the loop if the summary never comes.
  while (taps < 20 && !game.shown("Reward_summary")) {
    game.seconds(0.3);
    ASSERT_TRUE(game.tap("Reward_tap").ok);
    ++taps;
  }
  EXPECT_EQ(taps, toReveal);  // one tap per reward after the first, and one for the summary
  game.seconds(1.5);
  ASSERT_TRUE(game.tap("Reward_close").ok);
  game.seconds(1.2);
  EXPECT_EQ(game.node("Reward_window").scale().x, 0);
  EXPECT_EQ(game.node("LootBox").scale().x, 0);
  EXPECT_EQ(game.text("All_OI"), std::to_string(oi));  // nothing more on the way out
  EXPECT_EQ(CardsCredited(game), cards);
}

TEST(ChestClose, ShowsTheHiddenMissionSlotsAtLevelOneAndRebuildsAnOpenCollection) {
  GameHarness game;
  game.frames(1);
  GamesManager& m = game.manager();
  for (MissionBehaviour* slot : m.missionBoard.slots) slot->node().setScale({0, 0, 0});  // held back by the guide
  game.store().setInt(keys::kCurStep, 1);
  m.rank.SetUpLevelSteps();
  m.cardCollection.OpenAllCards();
  game.frames(2);
  // Counted with the collection already open, so the one extra card after the close shows that the
  // open list was rebuilt.
  const std::size_t foundBefore = m.cardCollection.Found().size();
  Holding(game, "chest_1", 0, 0, 2);
  ClaimFreeAndOpen(game);
  m.chestClaim.CloseChestAnimation();
  for (MissionBehaviour* slot : m.missionBoard.slots) EXPECT_EQ(slot->node().scale().x, 1);
  EXPECT_EQ(m.cardCollection.Found().size(), foundBefore + 1);  // the card the chest gave is listed as found
}

TEST(LootBoxPreview, ShowsAMissionsChestWithoutAClaimAndClosesAfterASecond) {
  GameHarness game;
  game.frames(1);
  GamesManager& m = game.manager();
  MissionBehaviour& slot = Carrier(game);
  m.chestClaim.OpenLootBox(&slot.node());
  EXPECT_EQ(game.node("LootBox").scale().x, 1);
  EXPECT_TRUE(game.node("LootBox").animator()->getBool("isOpen"));
  EXPECT_FALSE(game.shown("LootBox_variants"));
  EXPECT_EQ(game.text("LootBox_title"), slot.discribeMission);
  m.chestClaim.CloseLootBox();
  EXPECT_TRUE(game.node("LootBox").animator()->getBool("isClose"));
  // The window stays at full size while its closing animation plays: it is still up after 0.5
  // seconds and gone after 1.1, when the flag is cleared too.
  game.seconds(0.5);
  EXPECT_EQ(game.node("LootBox").scale().x, 1);
  game.seconds(0.6);
  EXPECT_EQ(game.node("LootBox").scale().x, 0);
  EXPECT_FALSE(game.node("LootBox").animator()->getBool("isClose"));
}

TEST(ShopCards, BelowLevelThreeOnlyTheFirstOfferIsDrawn) {
  GameHarness game;  // level 1: the first frame draws the offers
  game.frames(1);
  GamesManager& m = game.manager();
  EXPECT_EQ(game.store().getInt(keys::kFirstInMenu), 1);
  EXPECT_TRUE(m.cardOffers.view.shop_cards[0].node->activeSelf());
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(m.cardOffers.view.shop_cards[static_cast<std::size_t>(i)].node->activeSelf());
  const std::string offer = "Shop_card_0";
  EXPECT_EQ(game.store().getInt(keys::shopNk(offer)), 10);
  EXPECT_EQ(game.store().getInt(keys::shopNkx(offer)), 100);
  EXPECT_EQ(game.store().getString(keys::shopNameRarity(offer)), "common");
  EXPECT_EQ(game.text("Shop_card_0_count"), "x10");
  EXPECT_EQ(game.node("Shop_card_0_picture").image()->picture(), game.store().getString(keys::shopNameCard(offer)));
  EXPECT_EQ(game.store().getInt(keys::offerTimer(keys::kCardFree)), 240);
  EXPECT_EQ(game.store().getString(keys::kCardFree), "yes");
}

TEST(ShopCards, TheFirstVisitFromLevelThreeDrawsAnewWithinThePeriod) {
  GameHarness game;
  game.frames(1);
  GamesManager& m = game.manager();
  const std::string drawnAt = game.store().getString(keys::offerTime(keys::kCardFree));
  m.cardOffers.SetUpOldCard();  // still level 1: the saved offer again
  EXPECT_EQ(game.store().getInt(keys::kFirstInMenu), 1);
  AtLevel(game, 3);
  // Time has to pass between the two draws, or the new draw's saved time could equal the old one.
  game.seconds(2);
  m.cardOffers.SetUpOldCard();
  // The flag drops to 0 with the first draw from level 3, so the next call restores the saved
  // offers instead of drawing again.
  EXPECT_EQ(game.store().getInt(keys::kFirstInMenu), 0);
  EXPECT_NE(game.store().getString(keys::offerTime(keys::kCardFree)), drawnAt);
  for (const chests::ShopOfferView& offer : m.cardOffers.view.shop_cards) {
    EXPECT_TRUE(offer.node->activeSelf());
    EXPECT_GT(game.store().getInt(keys::shopNk(offer.node->name())), 0);
  }
  game.store().setString(keys::isBuy("Shop_card_2"), "yes");
  m.cardOffers.SetUpOldCard();  // restored as saved, the bought one marked
  EXPECT_TRUE(m.cardOffers.view.shop_cards[2].bought->activeSelf());
  EXPECT_FALSE(m.cardOffers.view.shop_cards[2].buy->activeSelf());
  EXPECT_EQ(game.text("Shop_card_1_count"), "x" + std::to_string(game.store().getInt(keys::shopNk("Shop_card_1"))));
}

TEST(ShopCards, SupremeOffersStartAtLevelThirtyAndNothingIsOfferedAboveAHundred) {
  struct Case {
    int level;
    int count, price;
    const char* rarity;
  };
  // The levels lie on both sides of each limit. At 101 the count and price are saved as 0, yet the
  // rarity is still written as supreme.
  const Case cases[] = {{29, 2, 2000, "epic"}, {30, 1, 40000, "supreme"}, {101, 0, 0, "supreme"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.level);
    GameHarness game;
  game.frames(1);
    game.frames(1);
    AtLevel(game, test.level);
    Script(game, {0});
    // Index 3 is the offer saved under the name Shop_card_3, which the checks below read.
    game.manager().cardOffers.SetUpSupreme(3);
    EXPECT_EQ(game.store().getInt(keys::shopNk("Shop_card_3")), test.count);
    EXPECT_EQ(game.store().getInt(keys::shopNkx("Shop_card_3")), test.price);
    EXPECT_EQ(game.store().getString(keys::shopNameRarity("Shop_card_3")), test.rarity);
    EXPECT_EQ(game.text("Shop_card_3_price"), std::to_string(test.price));
  }
}

}  // namespace
}  // namespace tt::testing

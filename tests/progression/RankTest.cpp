// The player level and rank: the step and avatar tables, the bar and the
// rank-up indicator, the new-rank window, the level chest and the rank-up
// reset, past the sheet's last level too.

#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "cards/CardsOnTable.h"
#include "content/MissionsConfig.h"
#include "lifecycle/GamesManager.h"
#include "chests/ChestOpening.h"
#include "missions/MissionBehaviour.h"
#include "numbers/ForConvertNumbers.h"
#include "production/ObjectBehaviour.h"
#include "progression/LevelTables.h"
#include "progression/NewRankView.h"
#include "progression/RankUpSummary.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// The rows pair the last level of a band with the first of the next, so a boundary that moves by
// one level fails: 19 still needs 10 steps while 20 needs 12. Levels 100, 101 and 1000 hold the
// count at 20, because levels go on after the last row of the table.
TEST(LevelTables, StepsPerLevel) {
  const struct { int level, steps; } cases[] = {
      {1, 3},   {2, 6},   {3, 7},   {4, 8},   {5, 10},  {19, 10},  {20, 12},  {39, 12},
      {40, 14}, {59, 14}, {60, 16}, {79, 16}, {80, 18}, {98, 18},  {99, 20},  {100, 20},
      {101, 20}, {1000, 20}};
  for (const auto& c : cases) EXPECT_EQ(progression::StepsForLevel(c.level), c.steps) << c.level;
}

// Bands start at levels 3, 5, 7, 10, 20, 30, 45, 60 and 80. Level -1 must give -1 and not band 0,
// and a level far above 80 stays in band 9, so the picture index has an upper end.
TEST(LevelTables, AvatarBands) {
  const struct { int level, band; } cases[] = {
      {-1, -1}, {0, 0},  {2, 0},  {3, 1},  {4, 1},  {5, 2},  {6, 2},  {7, 3},  {9, 3},  {10, 4},
      {19, 4},  {20, 5}, {29, 5}, {30, 6}, {44, 6}, {45, 7}, {59, 7}, {60, 8}, {79, 8}, {80, 9}, {500, 9}};
  for (const auto& c : cases) EXPECT_EQ(progression::AvatarBand(c.level), c.band) << c.level;
}

// A game at `level` with `steps` claimed, started.
std::unique_ptr<GameHarness> GameAt(int level, int steps) {
  // The harness is built unstarted because the level and steps have to be in the store before
  // start() reads them, just as a saved game would have them.
  auto owner = std::make_unique<GameHarness>(GameHarness::Options{.start = false});
  GameHarness& game = *owner;
  game.store().setInt(keys::kLevelPlayer, level);
  game.store().setInt(keys::kCurStep, steps);
  game.start();
  game.frames(1);
  return owner;
}

// Nothing is stored beforehand, so these are the defaults: level 1 with the 3 steps the table
// gives it, and avatar band 0.
TEST(Rank, ANewGameHasThreeStepsAnEmptyBarAndNoIndicator) {
  GameHarness game;
  game.frames(1);
  GamesManager& m = game.manager();
  EXPECT_EQ(m.rank.levelPlayer(), 1);
  EXPECT_EQ(m.rank.allStepLevel(), 3);
  EXPECT_FLOAT_EQ(m.rank.view.levelProgress->fill(), 0);
  EXPECT_FALSE(game.shown("RankUp"));
  EXPECT_EQ(game.text("Level_rank"), "Rank 1");
  EXPECT_EQ(game.text("MainMenu_rank"), "Rank 1");
  EXPECT_EQ(game.node("Level_avatar_plain").image()->picture(), "Avatar_0");
}

TEST(Rank, AFullBarShowsTheIndicatorAfterAStartAndMoreStepsKeepIt) {
  auto gameOwner = GameAt(1, 3);
  GameHarness& game = *gameOwner;
  EXPECT_TRUE(game.shown("RankUp"));
  EXPECT_TRUE(game.shown("RankUp/RankUp_mark"));
  EXPECT_FLOAT_EQ(game.manager().rank.view.levelProgress->fill(), 1);

  // Level 7: ten steps fill the bar, the slots still offer 11 to 13.
  auto sevenOwner = GameAt(7, 10);
  GameHarness& seven = *sevenOwner;
  EXPECT_TRUE(seven.shown("RankUp"));
  // Ten claimed steps plus the three slots reach number 13, past the ten that level 7 needs, so a
  // full bar does not stop the missions.
  EXPECT_EQ(seven.manager().missionBoard.slots.front()->allStepLevel, 13);
  // The count is written straight to the store, so SetUpLevelSteps has to be called to make the
  // bar follow it. 13 steps of 10 must read as a fill of 1, not 1.3, and the indicator must stay.
  seven.store().setInt(keys::kCurStep, 13);
  seven.manager().rank.SetUpLevelSteps();
  EXPECT_TRUE(seven.shown("RankUp"));
  EXPECT_FLOAT_EQ(seven.manager().rank.view.levelProgress->fill(), 1);
}

// A window can be active and still scaled to zero width, so being shown is not enough to count as
// visible. The node is looked up only after shown() has succeeded.
bool Visible(GameHarness& game, std::string_view window) {
  return game.shown(window) && game.node(window).scale().x != 0;
}

TEST(Rank, TheNewRankWindowPreviewsDistinctCardsOneSlotAfterAnother) {
  // Level 4 needs 8 steps, so the bar is exactly full and the indicator can be tapped.
  auto gameOwner = GameAt(4, 8);
  GameHarness& game = *gameOwner;
  ASSERT_TRUE(game.tap("RankUp").ok);
  EXPECT_TRUE(Visible(game, "NewRank"));
  EXPECT_FALSE(game.shown("RankUp/RankUp_mark"));
  EXPECT_EQ(game.text("NewRank_old"), "Rank 4");
  EXPECT_EQ(game.text("NewRank_new"), "Rank 5");
  // The preview uses the band of the coming rank: level 5 falls in band 2, while the current level
  // 4 is still in band 1.
  EXPECT_EQ(game.node("NewRank_avatar_plain").image()->picture(), "Avatar_2");
  EXPECT_EQ(game.node("NewRank_avatar_red").image()->picture(), "Avatar_red_2");
  // Slot k appears 0.5 + 0.25 k seconds after the window opens.
  const int slots = progression::kNewRankSlots;
  for (int k = 0; k < slots; ++k) {
    const std::string slot = "NewRank_card_" + std::to_string(k);
    // The waits add up to just before and just at each slot's time. Slot 0 is checked at 0.45 and
    // 0.5 seconds, slot 1 at 0.7 and 0.75, slot 2 at 0.95 and 1.0. Any other wait added inside the
    // loop would shift all later slots.
    game.seconds(k == 0 ? 0.45 : 0.2);
    EXPECT_FALSE(game.shown(slot)) << k;
    game.seconds(0.05);
    EXPECT_TRUE(game.shown(slot)) << k;
  }
  // Each shows a different candidate: a card from rank 5 or one not found yet.
  std::set<std::string> seen;
  for (const progression::NewRankSlot& slot : game.manager().rank.view.cards_new_level) {
    const std::string name = slot.picture->picture();
    // insert() returns false in its second member when the name is already in the set, which is
    // how a repeated card is caught.
    EXPECT_TRUE(seen.insert(name).second) << name;
    const CardsOnTable* card = game.manager().FindCard(name);
    ASSERT_NE(card, nullptr) << name;
    EXPECT_TRUE(card->fromLevelPlayer == 5 || card->fromLevelPlayer <= 4) << name;
    // A card is common when it carries none of the three rarity flags. Such a card shows no frame;
    // the others must have theirs active.
    const bool common = !card->isRare && !card->isEpic && !card->isSupreme;
    EXPECT_EQ(slot.frame->node().activeSelf(), !common) << name;
  }
}

TEST(Rank, WithNoCandidatesEverySlotStaysHidden) {
  GameHarness game({.start = false});
  // One copy of each card from 1 to 85 leaves none still to be found, and the step from 99 to 100
  // must bring no card of its own, so the list of candidates is empty.
  for (int n = 1; n <= 85; ++n) game.store().setInt(keys::cardCount("Card_" + std::to_string(n)), 1);
  game.store().setInt(keys::kLevelPlayer, 99);
  game.store().setInt(keys::kCurStep, 20);
  game.start();
  game.frames(1);
  ASSERT_TRUE(game.tap("RankUp").ok);
  // Slot k would appear at 0.5 + 0.25 k seconds, so three seconds is long enough to catch any slot
  // up to k = 10 that showed by mistake.
  game.seconds(3);
  for (int k = 0; k < progression::kNewRankSlots; ++k) EXPECT_FALSE(game.shown("NewRank_card_" + std::to_string(k)));
}

TEST(Rank, TheClaimOpensTheLevelChestThreeQuartersOfASecondLater) {
  auto gameOwner = GameAt(4, 8);
  GameHarness& game = *gameOwner;
  ASSERT_TRUE(game.tap("RankUp").ok);
  game.seconds(0.5);
  ASSERT_TRUE(game.tap("NewRank_claim").ok);
  EXPECT_TRUE(game.shown("NewRank_claimed"));
  // 0.7 and then 0.1 seconds put the two checks on either side of the 0.75 second delay.
  game.seconds(0.7);
  EXPECT_FALSE(Visible(game, "LootBox"));
  game.seconds(0.1);
  EXPECT_TRUE(Visible(game, "LootBox"));
  // The level chest has no object of its own: the first mission slot carries it until it is
  // claimed, and the tests below rely on that slot.
  EXPECT_TRUE(game.manager().missionBoard.slots.front()->HoldsLevelChest());
  EXPECT_TRUE(game.shown("LootBox_claim_0"));
  EXPECT_FALSE(game.shown("LootBox_claim_1"));
  // The chest of the rank it closes.
  EXPECT_EQ(game.label("LootBox_title").text(), "Rank 4 Chest");
  EXPECT_EQ(game.label("LootBox_subtitle").text(), "Free Chest");
  // The avatar moves to the next band before the level is stored.
  EXPECT_EQ(game.node("Level_avatar_plain").image()->picture(), "Avatar_2");
  // The stored level changes only when the chest is claimed, so at this point the screen is
  // already ahead of the save.
  EXPECT_EQ(game.store().getInt(keys::kLevelPlayer), 4);
}

TEST(Rank, ASecondTapOnTheClaimWhileTheWindowClosesRanksUpOnce) {
  auto gameOwner = GameAt(4, 8);
  GameHarness& game = *gameOwner;
  ASSERT_TRUE(game.tap("RankUp").ok);
  game.seconds(0.5);
  ASSERT_TRUE(game.tap("NewRank_claim").ok);
  game.seconds(0.5);
  (void)game.tap("NewRank_claim");  // the window is still up for a quarter of a second
  game.seconds(0.3);
  ASSERT_TRUE(Visible(game, "LootBox"));
  ASSERT_TRUE(game.tap("LootBox_claim_0").ok);
  // A closing started by the second tap would end 1.25 seconds after the first one. By now 0.5 +
  // 0.3 + 1 = 1.8 seconds have passed, so its effect would be visible in the checks below.
  game.seconds(1);
  EXPECT_EQ(game.store().getInt(keys::kLevelPlayer), 5);
  // A second run of the closing would turn the window back into a level chest.
  EXPECT_FALSE(game.manager().missionBoard.slots.front()->HoldsLevelChest());
  EXPECT_TRUE(game.node("LootBox").addAnimator().getBool("isReward"));
}

// From the rank-up indicator to the reset, by taps.
void RankUp(GameHarness& game) {
  // The caller must have started the game with a full bar, otherwise there is no indicator to tap.
  // The helper returns void because gtest's ASSERT macros require it, and a failure here leaves
  // the helper, not the calling test.
  ASSERT_TRUE(game.tap("RankUp").ok);
  game.seconds(0.5);
  ASSERT_TRUE(game.tap("NewRank_claim").ok);
  // One second covers the 0.75 seconds between the claim and the opening of the chest.
  game.seconds(1);
  ASSERT_TRUE(game.tap("LootBox_claim_0").ok);
  game.frames(2);
}

// A game at `level` with its bar full, biome 2 bought, Card_2 opened
// before and a card found, OI and gold in hand.
std::unique_ptr<GameHarness> PlayedGameAt(int level) {
  auto owner = std::make_unique<GameHarness>(GameHarness::Options{.start = false});
  GameHarness& game = *owner;
  state::Store& s = game.store();
  s.setInt(keys::kLevelPlayer, level);
  // The steps come from the table rather than a fixed number, so the bar is full at whatever level
  // the caller asks for.
  s.setInt(keys::kCurStep, progression::StepsForLevel(level));
  s.setString(keys::openBiom(2), "yes");
  // Producers come ten to a biome: Card_1 and Card_2 belong to the first and Card_11 is the first
  // of the second. The three cover a starting producer, a later one and the start of a bought
  // biome.
  for (const char* p : {"Card_1", "Card_2", "Card_11"}) {
    s.setString(keys::isOpen(p), "yes");
    s.setString(keys::isOpenFirst(p), "yes");
    s.setString(keys::allCount(p), "40");
  }
  s.setString(keys::kAllOI, "500");
  s.setString(keys::kAllGold, "7");
  // Card_81 lies outside the 50 producers that the reset puts back, so it stands for a card that
  // must be kept. The values from here on differ from a new game's, which the comparison of the
  // window's lines with the reset depends on.
  s.setInt(keys::cardCount("Card_81"), 3);
  s.setInt(keys::level("Card_81"), 1);
  s.setInt(keys::comrades(1), 4);
  s.setString(keys::comradesCell(1), "5000");
  s.setString(keys::allCount("All_potato_1"), "12000");
  // The tests that start at levels 99 and 100 read the achievement reports, so the player is
  // signed in before the game starts.
  game.services().gameServices.setSignedIn(true);
  game.start();
  game.frames(1);
  return owner;
}

TEST(RankUpReset, PutsTheTableBackAndKeepsCardsCurrenciesAndBoughtBiomes) {
  auto gameOwner = PlayedGameAt(4);
  GameHarness& game = *gameOwner;
  // These two checks make sure the saved progress was really loaded. Without them the zeros after
  // the reset could simply be a game that never had anything. Index 10 is Card_11, as card n sits
  // at index n - 1.
  ASSERT_TRUE(game.shown("Card_2"));
  ASSERT_EQ(game.manager().allObjects[10]->countObj->text(), "40");
  RankUp(game);
  GamesManager& m = game.manager();
  const state::Store& s = game.store();
  EXPECT_EQ(s.getInt(keys::kLevelPlayer), 5);
  EXPECT_EQ(s.getInt(keys::kCurStep), 0);
  EXPECT_EQ(m.rank.allStepLevel(), 10);
  EXPECT_FALSE(game.shown("RankUp"));
  EXPECT_EQ(game.text("Level_number"), "5");
  EXPECT_EQ(game.text("Level_rank"), "Rank 5");

  for (int n = 1; n <= 50; ++n) {
    const std::string p = "Card_" + std::to_string(n);
    SCOPED_TRACE(p);
    // True for 1, 11, 21, 31 and 41, the first producer of each biome. All five show a count of 1.
    const bool first = n % 10 == 1;
    EXPECT_EQ(m.allObjects[n - 1]->countObj->text(), first ? "1" : "0");
    // The label and the store differ on purpose: Card_21 shows "1" but is stored as "0", because
    // its biome is not bought. The conditional operator binds last, so the whole && expression is
    // its condition.
    EXPECT_EQ(s.getString(keys::allCount(p)), first && (n == 1 || n == 11) ? "1" : "0");
    EXPECT_EQ(s.getString(keys::forLevelOI(p)), "10");
    EXPECT_EQ(s.getInt(keys::oi(p)), 0);
    EXPECT_FALSE(m.allObjects[n - 1]->isAuto);
    EXPECT_EQ(s.getString(keys::isOpen(p)), n == 1 || n == 11 ? "yes" : "");
  }
  // Card_1 and the bought biome's first producer play again at once; the
  // producer opened before waits behind its cover; the unbought biome's
  // first producer stays hidden.
  EXPECT_TRUE(game.shown("Card_1"));
  EXPECT_TRUE(game.shown("Card_11"));
  EXPECT_FALSE(m.allObjects[10]->lockedCover()->activeSelf());
  EXPECT_TRUE(game.shown("Card_2"));
  EXPECT_TRUE(m.allObjects[1]->lockedCover()->activeSelf());
  EXPECT_FALSE(game.shown("Card_21"));
  EXPECT_FALSE(game.shown("Buy_biom_2"));
  EXPECT_EQ(s.getString(keys::openBiom(2)), "yes");

  for (std::string_view counter :
       {keys::kAllOIAllCount, keys::kAllOIAllCountMinus, keys::kCardsAllCount, keys::kCardsAllCountMinus})
    EXPECT_EQ(s.getString(counter), "0") << counter;
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(game.text("All_potato_" + std::to_string(n)), "0");
    EXPECT_EQ(s.getInt(keys::comrades(n)), 0);
    EXPECT_EQ(s.getString(keys::comradesAllCount(n)), "0");
  }
  EXPECT_EQ(game.text("All_comrades"), "0");
  // OI and gold: what they were and the chest's own rewards.
  const MissionBehaviour& carrier = *m.missionBoard.slots.front();
  // std::stoll reads only the leading digits, so the amounts in hand are kept small enough to be
  // shown in full.
  EXPECT_GE(std::stoll(game.text("All_OI")), 500);
  EXPECT_GE(std::stoll(game.text("All_gold")), 7);
  // OI can be checked exactly, since the first slot still holds what its chest showed: 500 plus
  // that amount.
  EXPECT_EQ(game.text("All_OI"), std::to_string(500 + carrier.Opening().Shown().oi));
  // The chest may add copies of this very card, so the count can grow but must not fall below the
  // 3 saved.
  EXPECT_GE(s.getInt(keys::cardCount("Card_81")), 3);
  EXPECT_EQ(s.getInt(keys::level("Card_81")), 1);
  EXPECT_FALSE(carrier.HoldsLevelChest());
  // The missions of the new level.
  for (int i = 0; i < 3; ++i) {
    const MissionBehaviour& slot = *m.missionBoard.slots[i];
    EXPECT_EQ(slot.levelPlayer, 5);
    EXPECT_EQ(slot.subMission, i + 1);
    // Level 5 is inside the sheet, so the price is the row's own, with no factor applied.
    EXPECT_EQ(slot.priceMission, game.app().content().missions.Find(5, i + 1)->priceMission);
    EXPECT_EQ(s.getString(keys::submission(i + 1)), "yes");
  }
  // Only the three missions on the board are marked as given out; the fourth waits until a slot is
  // free.
  EXPECT_EQ(s.getString(keys::submission(4)), "");
  EXPECT_EQ(s.getInt(keys::kCurrentTab), 1);
}

TEST(Rank, TheNewRankWindowSaysWhatStartsOverAndWhatStaysInBothLanguages) {
  const struct {
    const char* language;
    std::vector<std::string> resets, keeps;
  } cases[] = {
      {"English",
       {"Starts over", "Producers", "Potato", "Comrades", "Comrade upgrades"},
       {"You keep", "Cards and their levels", "OI", "Gold", "Bought biomes"}},
      {"Russian",
       {"Начнётся заново", "Производители", "Картошка", "Товарищи", "Улучшения товарищей"},
       {"Останется", "Карты и их уровни", "OI", "Золото", "Купленные биомы"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    GameHarness game(GameHarness::Options{.start = false});
    game.store().setInt(keys::kLevelPlayer, 2);
    game.store().setInt(keys::kCurStep, 6);
    // The language is stored before the start, so the window's texts are already built in it when
    // it opens.
    game.store().setString(keys::kLanguage, c.language);
    game.start();
    game.frames(1);
    ASSERT_TRUE(game.tap("RankUp").ok);
    game.frames(1);
    // The lists are passed by pointer, so they are not copied into the pairs. The first element of
    // each is the column's title.
    for (const auto& [column, texts] : {std::pair{"NewRank_resets", &c.resets}, std::pair{"NewRank_keeps", &c.keeps}}) {
      const std::string name = column;
      EXPECT_EQ(game.text(name + "_title"), texts->front());
      // Starting at 1 skips the title, so text k belongs to row k - 1: "Potato" is element 2 and
      // is read from NewRank_resets_1.
      for (std::size_t k = 1; k < texts->size(); ++k) {
        EXPECT_TRUE(game.shown(name + "_" + std::to_string(k - 1)));
        EXPECT_EQ(game.text(name + "_" + std::to_string(k - 1)), (*texts)[k]);
      }
    }
  }
}

// A saved count: never written reads as none.
std::string Count(const std::string& stored) { return stored.empty() ? "0" : stored; }

// Reads, for each line of the new-rank window, the part of the game it names.
using Probe = std::function<std::string(GameHarness&)>;
// The keys must match the entries of kRankUpStartsOver and kRankUpStays, since the test looks the
// probes up by them. A line added to the window needs a probe here as well.
std::map<std::string_view, Probe> RankUpProbes() {
  // The key is captured by value because the returned probe runs long after this call has ended.
  const auto stored = [](auto key) { return [key](GameHarness& g) { return g.store().getString(key); }; };
  // OI and gold without what the level chest itself just gave.
  const auto inHand = [](const char* counter, int chests::ChestContents::*fromChest) {
    // The pointer to member picks oi or gold from the chest's contents, so one lambda serves both
    // currencies.
    return [counter, fromChest](GameHarness& g) {
      const MissionBehaviour& carrier = *g.manager().missionBoard.slots.front();
      // While the chest is still held it has paid nothing, so nothing is taken off. Once claimed,
      // its share is removed: with 20 OI from the chest, a text of 520 reads as the 500 held
      // before.
      const int chest = carrier.HoldsLevelChest() ? 0 : carrier.Opening().Shown().*fromChest;
      return std::to_string(std::stoll(g.text(counter)) - chest);
    };
  };
  return {
      {"Localization.rankup_producers",
       [](GameHarness& g) {
         // Amount and open mark are read together, so the line counts as started over only when
         // both went back: "40/yes" must become "0/". Count() makes a zero written by the reset
         // equal to a count that a new game has not stored.
         return Count(g.store().getString(keys::allCount("Card_2"))) + "/" + g.store().getString(keys::isOpen("Card_2"));
       }},
      {"Localization.rankup_potato",
       [](GameHarness& g) { return g.text("All_potato_1") + "/" + Count(g.store().getString(keys::allCount("All_potato_1"))); }},
      {"Localization.rankup_comrades",
       [](GameHarness& g) { return std::to_string(g.store().getInt(keys::comrades(1))) + "/" + g.text("All_comrades"); }},
      {"Localization.rankup_upgrades", stored(keys::comradesCell(1))},
      {"Localization.rankup_cards",
       [](GameHarness& g) {
         // Only whether the card is owned is compared, as 1 or 0. The chest may hand out more
         // copies, and a change from 3 to 5 must not look like a card that was not kept.
         return std::to_string(g.store().getInt(keys::cardCount("Card_81")) > 0) + "/" +
                std::to_string(g.store().getInt(keys::level("Card_81")));
       }},
      {"Localization.rankup_oi", inHand("All_OI", &chests::ChestContents::oi)},
      {"Localization.rankup_gold", inHand("All_gold", &chests::ChestContents::gold)},
      {"Localization.rankup_biomes", stored(keys::openBiom(2))},
  };
}

TEST(RankUpReset, DoesWhatTheNewRankWindowSays) {
  const auto probes = RankUpProbes();
  // What each line reads in a new game: where a line starts over.
  std::map<std::string_view, std::string> start;
  {
    // The new game lives in its own block, so it is gone before the played one is created.
    GameHarness fresh;
    for (const auto& [key, read] : probes) start[key] = read(fresh);
  }
  auto gameOwner = PlayedGameAt(4);
  GameHarness& game = *gameOwner;
  std::map<std::string_view, std::string> before;
  // The readings are taken before the rank-up with the same probes, so both sides of each
  // comparison have the same format.
  for (const auto& [key, read] : probes) before[key] = read(game);
  RankUp(game);
  ASSERT_EQ(game.store().getInt(keys::kLevelPlayer), 5);

  std::size_t listed = 0;
  for (std::string_view key : progression::kRankUpStartsOver) {
    SCOPED_TRACE(key);
    // This check has to come first: at() would throw on a key without a probe, and operator[]
    // would quietly add an empty reading.
    ASSERT_TRUE(probes.contains(key)) << "no probe for this line";
    ++listed;
    // The played value must differ from a new game's, or the next check would pass even if the
    // reset had done nothing.
    EXPECT_NE(before[key], start[key]);
    EXPECT_EQ(probes.at(key)(game), start[key]);
  }
  for (std::string_view key : progression::kRankUpStays) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(probes.contains(key)) << "no probe for this line";
    ++listed;
    // The same guard for the kept lines: if the value equalled the starting one, keeping it and
    // resetting it would look alike.
    EXPECT_NE(before[key], start[key]);
    EXPECT_EQ(probes.at(key)(game), before[key]);
  }
  // Every listed line was found among the probes, so as long as no line is listed twice, equal
  // counts mean that no probe is left over.
  EXPECT_EQ(listed, probes.size()) << "a probe for a line the window does not list";
}

TEST(RankUpReset, TheLevelChestIsClaimedOnce) {
  auto gameOwner = PlayedGameAt(4);
  GameHarness& game = *gameOwner;
  RankUp(game);
  const std::string oi = game.text("All_OI");
  // The reward is asked for directly on the slot that carried the chest, going round the button. A
  // second payment would raise the level to 6 or change the OI.
  game.manager().chestClaim.GetReward(&game.manager().missionBoard.slots.front()->node());
  EXPECT_EQ(game.store().getInt(keys::kLevelPlayer), 5);
  EXPECT_EQ(game.text("All_OI"), oi);
}

TEST(RankUpReset, TheRankIsSavedWithTheResetAndSurvivesACrash) {
  auto gameOwner = PlayedGameAt(4);
  GameHarness& game = *gameOwner;
  RankUp(game);
  // The test stores nothing itself between the reset and the crash, so the values read below must
  // come from what the rank-up had already saved.
  game.crashAndReopen();
  game.frames(1);
  EXPECT_EQ(game.store().getInt(keys::kLevelPlayer), 5);
  EXPECT_EQ(game.manager().allObjects[0]->countObj->text(), "1");
  EXPECT_EQ(game.text("All_potato_1"), "0");
  EXPECT_FALSE(game.shown("RankUp"));
}

TEST(RankUpReset, QuittingAfterARankUpOpensNoProducerBehindItsCover) {
  auto gameOwner = PlayedGameAt(4);
  GameHarness& game = *gameOwner;
  RankUp(game);
  ASSERT_TRUE(game.manager().allObjects[1]->lockedCover()->activeSelf());
  game.restart();
  game.frames(1);
  // Card_2 is active on the table but covered, so being shown must not be taken for being open
  // when the game is left. A "yes" here would give the producer back for nothing.
  EXPECT_EQ(game.store().getString(keys::isOpen("Card_2")), "");
  EXPECT_TRUE(game.shown("Card_2"));
  EXPECT_TRUE(game.manager().allObjects[1]->lockedCover()->activeSelf());
  EXPECT_FALSE(game.manager().allObjects[10]->lockedCover()->activeSelf());
}

TEST(RankUpReset, PastTheSheetTheLevelGoesOnWithRisingPrices) {
  // The factor doubles with each level past 99: level 100 asks twice the price of level 99's row,
  // and level 101 four times.
  for (const auto& [from, factor] : {std::pair{99, "2"}, std::pair{100, "4"}}) {
    SCOPED_TRACE(from);
    auto gameOwner = PlayedGameAt(from);
  GameHarness& game = *gameOwner;
    RankUp(game);
    GamesManager& m = game.manager();
    EXPECT_EQ(game.store().getInt(keys::kLevelPlayer), from + 1);
    EXPECT_EQ(m.rank.allStepLevel(), 20);
    const auto& reports = game.services().gameServices.reports();
    // Both starting levels give one report of level 100. A player who goes from 100 to 101 with
    // nothing reported yet still gets it, so it does not depend on landing exactly on 100.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "achievement_level_100");
    EXPECT_EQ(reports[0].second, 100);
    for (int i = 0; i < 3; ++i) {
      // The sheet ends at level 99, so the expected missions are looked up in that level's rows
      // whatever the player's level is.
      const content::MissionConfig* line = game.app().content().missions.Find(99, i + 1);
      EXPECT_TRUE(m.missionBoard.slots[i]->node().activeSelf());
      // 99_1 and 99_2 count potato and a producer's units, which rise; 99_3
      // counts OI gained, a count that keeps level 99's price.
      ASSERT_EQ(line->saveNameMission == "All_OI_allCount", i == 2);
      EXPECT_EQ(m.missionBoard.slots[i]->priceMission,
                i == 2 ? line->priceMission : ForConvertNumbers::ConvertNumbersFactor(line->priceMission, factor));
    }
  }
}

TEST(RankUpReset, LevelOneHundredIsReportedOnceAndLaterRankUpsReportNothing) {
  auto gameOwner = PlayedGameAt(99);
  GameHarness& game = *gameOwner;
  RankUp(game);
  ASSERT_EQ(game.services().gameServices.reports().size(), 1u);
  // The first rank-up set the steps back to 0, so the bar of level 100 is filled in the store and
  // the restart loads it.
  game.store().setInt(keys::kCurStep, progression::StepsForLevel(100));
  game.restart();
  game.frames(1);
  RankUp(game);
  EXPECT_EQ(game.store().getInt(keys::kLevelPlayer), 101);
  EXPECT_EQ(game.services().gameServices.reports().size(), 1u);
}

TEST(Rank, ARestartAtLevelOneHundredCountsTwentySteps) {
  // One step short of the 20 that level 100 needs, so a smaller count taken after the restart
  // would already show the indicator.
  auto gameOwner = GameAt(100, 19);
  GameHarness& game = *gameOwner;
  EXPECT_EQ(game.manager().rank.allStepLevel(), 20);
  EXPECT_FALSE(game.shown("RankUp"));
  game.store().setInt(keys::kCurStep, 20);
  game.restart();
  game.frames(1);
  EXPECT_TRUE(game.shown("RankUp"));
}

TEST(Rank, QuittingBeforeTheChestIsClaimedStoresNoRankUp) {
  auto gameOwner = GameAt(4, 8);
  GameHarness& game = *gameOwner;
  ASSERT_TRUE(game.tap("RankUp").ok);
  ASSERT_TRUE(game.tap("NewRank_claim").ok);
  // The chest is open by now, 0.75 seconds after the claim, but it has not been tapped, so the
  // rank-up is left half done.
  game.seconds(1);
  game.restart();
  game.frames(1);
  EXPECT_EQ(game.store().getInt(keys::kLevelPlayer), 4);
  // The claimed steps are still stored along with the old level, so the bar is full again and the
  // player can repeat the rank-up from the start.
  EXPECT_TRUE(game.shown("RankUp"));
  RankUp(game);
  EXPECT_EQ(game.store().getInt(keys::kLevelPlayer), 5);
}

}  // namespace
}  // namespace tt::testing

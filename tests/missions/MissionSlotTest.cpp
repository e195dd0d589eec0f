// Mission slots over the shipped sheet: taking sub-missions, the progress
// refresh, claiming, the reset after a rank-up and the manager's isMission.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "content/MissionsConfig.h"
#include "missions/MissionBehaviour.h"
#include "numbers/ForConvertNumbers.h"
#include "numbers/SuffixSplit.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

// The shipped sheet's level 1: two missions on the first biome's potato
// around one on the first producer.
constexpr std::string_view kPotato = "All_potato_1_allCount";
// Only the middle slot measures this counter on level 1, so a test can write it without moving the
// progress of the two potato slots.
constexpr std::string_view kCard1 = "Card_1_allCount";

// The index counts from 0 while the scene's nodes count from 1, so Slot(game, 1) is the node
// Mission_2. An index past the slots throws from at() instead of reading beyond the vector.
MissionBehaviour& Slot(GameHarness& game, int i) { return *game.manager().missionBoard.slots.at(static_cast<std::size_t>(i)); }

// Twice a slot's price: a counter past it whatever the sheet charges.
std::string PastPrice(GameHarness& game, int i) {
  // Prices are texts that may carry a suffix, so the doubling goes through the game's own number
  // conversion and not through plain arithmetic.
  return ForConvertNumbers::ConvertNumbersFactor(Slot(game, i).priceMission, "2");
}

// A price text as a number ("370K" is 370000).
double Amount(std::string_view text) {
  // The rank counts powers of a thousand: "370K" splits into 370 and rank 1, giving 370 × 1000. At
  // rank 0 the factor is 1 and the mantissa passes unchanged.
  const numbers::SuffixNumber n = numbers::SplitSuffixNumber(text);
  return n.mantissa * std::pow(1000.0, n.rank);
}

// Reads the label the player sees, so tests compare the formatted text, including the blank that a
// converted number without a suffix carries before the slash.
std::string Progress(GameHarness& game, int i) { return game.text("Mission_" + std::to_string(i + 1) + "/Mission_progress_text"); }

// The claim of a completed mission's resource or chest reward, the mission side only.
void ClaimMission(MissionBehaviour& slot) {
  // The calls run in the order steps, end, credit, restore. For a chest reward the credit step
  // returns no entry and credits nothing, so this helper serves both kinds without opening a
  // chest.
  slot.ClaimMissionSteps();
  slot.EndForClaim();
  (void)slot.CreditResourceReward();
  slot.RestoreAfterClaim();
}

// Level 1 has exactly three sub-missions for three slots. Once the middle slot has claimed its
// own, the other two are still taken and none is free, so that slot hides while its neighbours
// stay.
TEST(MissionSlots, LevelOneGivesEachSlotOneSubMissionAndTheClaimingSlotThenHides) {
  GameHarness game;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Slot(game, i).subMission, i + 1);
    EXPECT_EQ(Slot(game, i).allStepLevel, 3);
    EXPECT_EQ(game.store().getString(keys::submission(i + 1)), "yes");
  }
  EXPECT_EQ(Slot(game, 0).saveNameMission, kPotato);
  EXPECT_EQ(Slot(game, 1).saveNameMission, kCard1);
  EXPECT_EQ(game.text("Mission_2/Mission_name"), Slot(game, 1).shortDiscribeMission);
  EXPECT_EQ(game.node("Mission_2/Mission_picture").image()->picture(), "Card_1");

  // The counter did not exist at start-up, so the baseline is "0" and the whole 1M counts as
  // progress.
  game.store().setString(kCard1, "1M");
  game.seconds(0.2);
  ASSERT_TRUE(Slot(game, 1).Complete());
  ClaimMission(Slot(game, 1));
  // A sub-mission's flag goes from "" (free) to "yes" (taken by a slot) to "no" (claimed).
  EXPECT_EQ(game.store().getString(keys::submission(2)), "no");
  EXPECT_EQ(game.store().getInt(keys::kCurStep), 1);
  EXPECT_EQ(game.manager().rank.curStepLevel(), 1);
  // The baseline drops to "0" on a claim, so a later mission of the rank on the same counter
  // counts its whole value.
  EXPECT_EQ(game.store().getString(keys::start(kCard1)), "0");
  EXPECT_FALSE(game.shown("Mission_2"));
  EXPECT_TRUE(game.shown("Mission_1"));
  EXPECT_TRUE(game.shown("Mission_3"));
}

// A tap on a mission answers: its full name, its progress and the chest it
// gives, with the odds, and nothing to claim.
TEST(MissionSlots, ATapOnAMissionShowsItsFullNameProgressAndChestWithoutAClaim) {
  GameHarness game;
  // The counter is put at "0" and refreshed before it rises, so that the later 40 is all progress.
  game.store().setString(kCard1, "0");
  game.seconds(0.2);
  game.store().setString(kCard1, "40");
  game.seconds(0.2);
  EXPECT_EQ(game.text("Mission_2/Mission_open_spoken"), Slot(game, 1).discribeMission);
  ASSERT_TRUE(game.tap("Mission_2/Mission_open"));
  game.seconds(0.5);
  EXPECT_EQ(game.node("LootBox").scale().x, 1);
  EXPECT_EQ(game.text("LootBox_title"), Slot(game, 1).discribeMission);
  // Guards the title check above: if the full and the short name were equal, it could not tell
  // which of them the window shows.
  EXPECT_NE(Slot(game, 1).discribeMission, Slot(game, 1).shortDiscribeMission);
  EXPECT_EQ(game.text("LootBox_progress"), "Progress: " + Progress(game, 1));
  // Only the two digits are compared, as the text goes on with a blank, the slash and the price.
  EXPECT_EQ(Progress(game, 1).substr(0, 2), "40");
  EXPECT_EQ(game.text("LootBox_subtitle"), "Wooden Chest");
  EXPECT_TRUE(game.shown("LootBox_odds"));
  EXPECT_FALSE(game.shown("LootBox_variants"));
  ASSERT_TRUE(game.shown("LootBox_close"));
  ASSERT_TRUE(game.tap("LootBox_close"));
  game.seconds(1);
  EXPECT_NE(game.node("LootBox").scale().x, 1);
  EXPECT_EQ(game.store().getString(keys::submission(2)), "yes");  // nothing claimed

  // The next chest in the same window is no mission's: no progress line.
  game.manager().shopOwner.ShopGetFreeChest();
  // The window is shared, so the line filled by the mission's tap must be hidden again when a shop
  // chest is shown.
  EXPECT_FALSE(game.shown("LootBox_progress"));
}

// The baseline is the counter's value when the mission is first taken. With 40 stored beforehand
// the progress starts at 40 - 40 = 0, and a counter of 50 shows 10, not 50.
TEST(MissionSlots, TheFirstRefreshSetsTheBaselineAndTheNextShowsNoProgress) {
  GameHarness game({.start = false});
  // Must be stored before start(), because the slots take their missions and set their baselines
  // during it.
  game.store().setString(kCard1, "40");
  game.start();
  // Taking the mission ran the first step: baseline only, nothing shown yet.
  EXPECT_EQ(game.store().getString(keys::start(kCard1)), "40");
  EXPECT_EQ(Progress(game, 1), "");
  game.seconds(0.1);
  // An exact zero is shown without the blank that follows a converted number such as "10 ".
  EXPECT_EQ(Progress(game, 1), "0/" + Slot(game, 1).priceMission);
  game.store().setString(kCard1, "50");
  game.seconds(0.1);
  EXPECT_EQ(Progress(game, 1), "10 /" + Slot(game, 1).priceMission);
  // The fill is a float: within its precision of the ratio.
  EXPECT_NEAR(game.node("Mission_2/Mission_progress").image()->fill(), 10.0 / Amount(Slot(game, 1).priceMission),
              1e-6);
}

TEST(MissionSlots, ACounterBeyondThePriceCompletesOnTheFirstComputedRefreshWithTheFillAtOne) {
  GameHarness game;
  const std::string counter = PastPrice(game, 1);
  // Twice the price against a baseline of "0" gives a ratio of 2, which the fill has to cap at 1.
  game.store().setString(kCard1, counter);  // baseline was "0" (no counter)
  game.seconds(0.1);
  MissionBehaviour& slot = Slot(game, 1);
  EXPECT_TRUE(slot.Complete());
  EXPECT_FLOAT_EQ(slot.process->fill(), 1.0f);
  // The text is not capped as the fill is: it shows the full counter, here twice the price.
  const std::string shown = counter + "/" + slot.priceMission;
  EXPECT_EQ(Progress(game, 1), shown);
  EXPECT_TRUE(game.shown("Mission_2/Mission_reward"));
  EXPECT_EQ(game.node("Mission_2/Mission_reward").image()->picture(), "chest_1_1");
  EXPECT_EQ(game.node("Mission_2/Mission_reward/Mission_chest").image()->picture(), "chest_1");
  // On completion the reward button takes the place of the mission's details, and the slot's own
  // background image is switched off too.
  for (const char* part : {"Mission_picture", "Mission_name", "Mission_progress"}) {
    EXPECT_FALSE(game.shown(std::string("Mission_2/") + part)) << part;
  }
  EXPECT_FALSE(game.node("Mission_2").image()->enabled());
  // The refresh ended: a counter that drops again changes nothing.
  game.store().setString(kCard1, "1");
  // Time for further refreshes, had they gone on; the text must still be the one from the moment
  // of completion.
  game.seconds(0.2);
  EXPECT_EQ(Progress(game, 1), shown);
}

// A baseline already in the store is kept when a slot takes a mission on that counter. Were it set
// to the current value instead, progress would begin at 0 and the second potato mission would not
// be complete here.
TEST(MissionSlots, ASaveNameClaimedBeforeInTheRankCountsItsWholeValue) {
  GameHarness game({.start = false});
  // Sub-mission 1 (potato) was claimed; its baseline went to "0".
  game.store().setString(keys::submission(1), "no");
  game.store().setString(keys::start(kPotato), "0");
  // A second, temporary harness supplies the price because this game has not started yet. The text
  // is copied into potatoPrice before the temporary is destroyed at the end of the statement.
  const std::string potatoPrice = GameHarness().app().content().missions.Find(1, 3)->priceMission;
  game.store().setString(kPotato, ForConvertNumbers::ConvertNumbersFactor(potatoPrice, "2"));
  game.start();
  game.seconds(0.1);
  // Slot 1 takes sub-mission 2; slot 2 takes 3, the second potato mission, from "0".
  EXPECT_EQ(Slot(game, 0).subMission, 2);
  // The claimed sub-mission 1 is skipped, so slots 0 and 1 move up to 2 and 3.
  EXPECT_EQ(Slot(game, 1).subMission, 3);
  EXPECT_TRUE(Slot(game, 1).Complete());
  EXPECT_FALSE(game.shown("Mission_3"));  // nothing left for the third slot
}

TEST(MissionSlots, IsMissionRaisesACounterOnceForTwoSlotsAndNotAtAllForNone) {
  GameHarness game;
  // The case needs two slots on one counter; raising it per slot would give 10 + 5 + 5 = 20
  // instead of 15.
  ASSERT_EQ(Slot(game, 0).saveNameMission, Slot(game, 2).saveNameMission);
  game.store().setString(kPotato, "10");
  game.manager().isMission(std::string(kPotato), "5");
  EXPECT_EQ(game.store().getString(kPotato), "15 ");
  game.manager().isMission("Cards_allCount", "3");
  EXPECT_FALSE(game.store().hasString("Cards_allCount"));
}

// Start-up frees the taken sub-missions and the slots take them again in the same order. The
// baseline "0" survives in the store, so 490 still counts as 490; a new baseline would bring the
// progress down to 0.
TEST(MissionSlots, ARestartWithAHalfDoneMissionShowsTheSameProgressOnTheSameSlots) {
  GameHarness game;
  game.seconds(0.1);
  game.store().setString(kPotato, "490");
  game.seconds(0.1);
  const std::string shown = "490 /" + Slot(game, 0).priceMission;
  // The text and the fill are kept as copies, and the slot is looked up anew after the restart
  // instead of holding a reference across it.
  const float fill = Slot(game, 0).process->fill();
  ASSERT_EQ(Progress(game, 0), shown);
  // With a fill of 0 the comparison after the restart would also hold for progress that had been
  // lost.
  ASSERT_GT(fill, 0);
  game.restart();
  game.seconds(0.2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(game, i).subMission, i + 1);
  EXPECT_EQ(Progress(game, 0), shown);
  EXPECT_FLOAT_EQ(Slot(game, 0).process->fill(), fill);
}

TEST(MissionSlots, ALevelOutsideTheSheetKeepsTheStepCountAndHidesTheSlotInsteadOfShowingTheLastMission) {
  GameHarness game;
  MissionBehaviour& slot = Slot(game, 0);
  const std::string picture = slot.nameImageMission;
  const std::string saveName = slot.saveNameMission;
  for (int level : {0, -3}) {
    // Sub-mission 1 is freed and the slot shown again on each turn, so that the slot hides because
    // of the level and not because nothing was free or the previous turn had hidden it.
    game.store().setString(keys::submission(1), "");
    slot.node().setActive(true);
    slot.levelPlayer = level;
    slot.SetUpInformation();
    // The count of 3 is the one taken over from level 1, since these levels have no lines to give
    // another.
    EXPECT_EQ(slot.allStepLevel, 3) << level;
    // No line for "<level>_<n>": the slot hides rather than offering the
    // previous mission again, and nothing is cut off its picture name.
    EXPECT_FALSE(slot.node().activeSelf()) << level;
    EXPECT_EQ(slot.nameImageMission, picture) << level;
    EXPECT_EQ(slot.saveNameMission, saveName) << level;
    // The flag stays empty: a slot that finds no mission must not mark one as taken.
    EXPECT_EQ(game.store().getString(keys::submission(1)), "") << level;
  }
}

TEST(MissionSlots, PastTheSheetsLastLevelTheSlotsOfferItsMissionsAtRisingPrices) {
  // Prices double with each level past 99, the sheet's last: level 100 asks twice the listed price
  // and level 101 four times.
  for (const auto& [level, factor] : {std::pair{100, "2"}, std::pair{101, "4"}}) {
    GameHarness game({.start = false});
    game.store().setInt(keys::kLevelPlayer, level);
    game.start();
    for (int i = 0; i < 3; ++i) {
      // Joins level and slot in one number, so 1012 in a failure means level 101, slot 2.
      SCOPED_TRACE(level * 10 + i);
      const content::MissionConfig* line = game.app().content().missions.Find(99, i + 1);
      ASSERT_NE(line, nullptr);
      EXPECT_TRUE(game.shown("Mission_" + std::to_string(i + 1)));
      EXPECT_EQ(Slot(game, i).subMission, i + 1);
      EXPECT_EQ(Slot(game, i).allStepLevel, 20);
      EXPECT_EQ(Slot(game, i).saveNameMission, line->saveNameMission);
      // Potato and a producer's units rise; OI gained (99_3) keeps level 99's price.
      ASSERT_EQ(line->saveNameMission == "All_OI_allCount", i == 2);
      // The third mission's price is compared unchanged, while the other two go through the same
      // conversion as the game's, which keeps the texts equal to the last character.
      EXPECT_EQ(Slot(game, i).priceMission,
                i == 2 ? line->priceMission : ForConvertNumbers::ConvertNumbersFactor(line->priceMission, factor));
    }
  }
}

TEST(MissionSlots, TheResetAfterARankUpTakesTheNewLevelsSubMissionsAndZeroesTheOldBaseline) {
  GameHarness game;
  game.store().setString(kCard1, PastPrice(game, 1));
  game.seconds(0.1);
  ASSERT_TRUE(Slot(game, 1).Complete());
  // Level and flags have to be in place before the resets: each slot reads the new level and takes
  // the first free sub-mission, and flags left from level 1 would make it skip some.
  game.store().setInt(keys::kLevelPlayer, 2);
  for (int n = 0; n < 25; ++n) game.store().setString(keys::submission(n), "");
  for (int i = 0; i < 3; ++i) Slot(game, i).ResetMission();
  // The finished mission's counter still holds twice its old price; only its baseline is put back
  // to "0".
  EXPECT_EQ(game.store().getString(keys::start(kCard1)), "0");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Slot(game, i).levelPlayer, 2);
    EXPECT_EQ(Slot(game, i).allStepLevel, 6);
    EXPECT_EQ(Slot(game, i).subMission, i + 1);
    EXPECT_EQ(Slot(game, i).priceMission, game.app().content().missions.Find(2, i + 1)->priceMission);
  }
  // The slot was completed before the reset, so it has to return from the reward look: button
  // hidden, progress and background shown again.
  EXPECT_FALSE(game.shown("Mission_2/Mission_reward"));
  EXPECT_TRUE(game.shown("Mission_2/Mission_progress"));
  EXPECT_TRUE(game.node("Mission_2").image()->enabled());
}

// The three resource rewards credit at once and name the reward list's first entry.
TEST(MissionSlots, ResourceRewardsCreditTheirAmountOnce) {
  // The label names the text to read and also picks which balance is set to 20 beforehand. The
  // expected texts are 20 + 500 = 520, 20 + 7 = 27 and 20 + 1000 = 1020, shown as "1.02K".
  struct Case {
    const char* reward;
    const char* amount;
    const char* label;
    const char* expected;
  };
  for (const Case& c : {Case{"main_resource_blue", "500", "All_OI", "520"},
                        Case{"main_resource_yellow", "7", "All_gold", "27"},
                        Case{"Potato_1", "1K", "All_potato_1", "1.02K"}}) {
    GameHarness game;
    // Comparing with a string_view compares the characters; two const char pointers would be
    // compared by address.
    if (c.label == std::string_view("All_OI"))
      game.setBalance(economy::Currency::OI, 20);
    else if (c.label == std::string_view("All_gold"))
      game.setBalance(economy::Currency::Gold, 20);
    else
      game.setPotato(1, "20");
    MissionBehaviour& slot = Slot(game, 0);
    // The reward fields are overwritten on the slot, so the case does not depend on what level 1's
    // missions give.
    slot.rewardMission = c.reward;
    slot.countRewardMission = c.amount;
    const auto entry = slot.CreditResourceReward();
    ASSERT_TRUE(entry) << c.reward;
    EXPECT_EQ(entry->picture, c.reward);
    EXPECT_EQ(entry->text, c.amount);
    EXPECT_EQ(game.text(c.label), c.expected) << c.reward;
  }
  GameHarness game;
  game.setBalance(economy::Currency::OI, 20);
  game.store().setString(keys::kAllOIAllCount, "3");
  MissionBehaviour& slot = Slot(game, 0);
  slot.rewardMission = "main_resource_blue";
  slot.countRewardMission = "500";
  (void)slot.CreditResourceReward();
  EXPECT_EQ(game.store().getString(keys::kAllOI), "520");
  // An OI reward raises the running total as well as the balance: 3 + 500 = 503, stored with the
  // blank suffix, while the balance is stored without it.
  EXPECT_EQ(game.store().getString(keys::kAllOIAllCount), "503 ");
  slot.rewardMission = "chest_2";
  // A chest is not credited here: no entry comes back and the balance stays at 520.
  EXPECT_FALSE(slot.CreditResourceReward());
  EXPECT_EQ(game.text("All_OI"), "520");
}

TEST(MissionSlots, StartUpClearsTakenFlagsButKeepsClaimedOnes) {
  GameHarness game({.start = false});
  // Flags 0 and 24 are the two ends of the range that start-up clears. No slot takes them on level
  // 1, so they can be seen empty afterwards, whereas a cleared 2 or 3 is set to "yes" again at
  // once.
  game.store().setString(keys::submission(0), "yes");
  game.store().setString(keys::submission(1), "no");
  game.store().setString(keys::submission(24), "yes");
  game.start();
  EXPECT_EQ(game.store().getString(keys::submission(0)), "");
  EXPECT_EQ(game.store().getString(keys::submission(24)), "");
  EXPECT_EQ(game.store().getString(keys::submission(1)), "no");
  EXPECT_EQ(Slot(game, 0).subMission, 2);
  EXPECT_EQ(Slot(game, 1).subMission, 3);
}

}  // namespace
}  // namespace tt::testing

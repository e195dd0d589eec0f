// The chest windows on the carrier slot: the loot-box window's rows and
// guarantees, the super-item panels and the reward button's window.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "chests/ChestOpening.h"
#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "numbers/ForConvertNumbers.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;

MissionBehaviour& Carrier(GameHarness& game) { return *game.manager().missionBoard.slots.front(); }

// The level goes to the store only. The chest calculations read it from there on their next call,
// so no restart is needed.
void AtLevel(GameHarness& game, int level) { game.store().setInt(keys::kLevelPlayer, level); }

// The same chest is calculated at level 3 and at level 4, so the level alone decides whether the
// guarantee rows appear.
TEST(ChestContents, GuaranteesShowFromLevelFour) {
  GameHarness game;
  MissionBehaviour& slot = Carrier(game);
  AtLevel(game, 3);
  slot.CalculateChestFree("chest_1");
  EXPECT_FALSE(game.shown("LootBox_atleast"));
  EXPECT_FALSE(game.shown("LootBox_atleast_caption"));

  AtLevel(game, 4);
  slot.CalculateChestFree("chest_1");
  EXPECT_TRUE(game.shown("LootBox_atleast"));
  EXPECT_EQ(game.text("LootBox_atleast_caption"), "At least");
  EXPECT_TRUE(game.shown("LootBox_atleast_rare"));
  EXPECT_EQ(game.text("LootBox_atleast_rare"), "1 RARE");
  // A chest without an epic guarantee hides that row instead of showing a zero.
  EXPECT_FALSE(game.shown("LootBox_atleast_epic"));

  // The same window is filled again without being closed, so rows hidden by one chest must be
  // filled again by the next.
  slot.CalculateChestFree("chest_6");
  EXPECT_EQ(game.text("LootBox_atleast_rare"), "48 RARE");
  EXPECT_EQ(game.text("LootBox_atleast_epic"), "16 EPIC");
  EXPECT_EQ(game.text("LootBox_atleast_supreme"), "1 SUPREME");
}

TEST(ChestContents, TheWindowShowsTheContentsTheSlotHolds) {
  GameHarness game;
  MissionBehaviour& slot = Carrier(game);
  AtLevel(game, 1);
  for (const char* kind : {"chest_1", "chest_3", "chest_4", "chest_6", "chest_7", "chest_8"}) {
    game.manager().chestOpening.Hold({.oi = -1});
    slot.CalculateChestFree(kind);
    const bool hasOI = std::string(kind) < "chest_7";
    EXPECT_EQ(slot.Opening().Shown().oi > 0, hasOI) << kind;
    if (!hasOI) {
      EXPECT_EQ(game.text("LootBox_oi_text"), "0") << kind;
    }
    EXPECT_EQ(game.text("LootBox_cards_text"), std::to_string(slot.Opening().Shown().cards)) << kind;
    EXPECT_EQ(game.shown("LootBox_oi"), hasOI) << kind;
    EXPECT_EQ(game.node("LootBox_chest").image()->picture(), kind);
    EXPECT_EQ(game.node("LootBox_chest_back").image()->picture(), std::string(kind) + std::string(kind).substr(5));
    EXPECT_FALSE(slot.HoldsLevelChest());
  }

  // A name that is no kind sets the pictures and leaves the contents.
  const int gold = slot.Opening().Shown().gold;
  slot.CalculateChestFree("chest_9");
  EXPECT_EQ(slot.Opening().Shown().gold, gold);
  EXPECT_EQ(game.node("LootBox_chest").image()->picture(), "chest_9");

  // Level 1's level chest follows chest_3 and has amounts of its own:
  // 27 × 0.4 cards, 63-126 × 0.5 OI, 5-11 gold, shown as a silver chest.
  slot.CalculateLevelChest();
  EXPECT_TRUE(slot.HoldsLevelChest());
  const chests::ChestContents& level = slot.Opening().Shown();
  EXPECT_EQ(game.text("LootBox_cards_text"), "11");
  EXPECT_EQ(level.cards, 11);
  EXPECT_EQ(game.text("LootBox_oi_text"), "31-62");
  EXPECT_GE(level.oi, 31);
  EXPECT_LE(level.oi, 62);
  EXPECT_GE(level.gold, 5);
  EXPECT_LE(level.gold, 10);
  EXPECT_EQ(game.node("LootBox_chest").image()->picture(), "chest_4");
  EXPECT_EQ(game.node("LootBox_chest_back").image()->picture(), "chest_4_4");
}

// What the loot-box window shows of a chest, and the fewest and all the
// cards above common that its claims handed out.
struct Offer {
  int cards = 0;
  int oiLow = 0, oiHigh = 0, goldLow = 0, goldHigh = 0;
  int fewestRarer = 1 << 30, allRarer = 0;
};

void ReadRange(const std::string& text, int& low, int& high) {
  const std::size_t dash = text.find('-');
  low = std::stoi(text.substr(0, dash));
  high = dash == std::string::npos ? low : std::stoi(text.substr(dash + 1));
}

// `kind` empty: the level chest.
Offer Measure(GameHarness& game, const std::string& kind) {
  MissionBehaviour& slot = Carrier(game);
  GamesManager& m = game.manager();
  Offer offer;
  for (int i = 0; i < 30; ++i) {
    if (kind.empty()) {
      slot.CalculateLevelChest();
    } else {
      slot.CalculateChestFree(kind);
      m.chestOpening.SetCreditedKind(kind);
    }
    offer.cards = std::stoi(game.text("LootBox_cards_text"));
    ReadRange(game.text("LootBox_oi_text"), offer.oiLow, offer.oiHigh);
    ReadRange(game.text("LootBox_gold_text"), offer.goldLow, offer.goldHigh);
    m.chestClaim.CountRarityCards(&slot, kind.empty(), false);
    const chests::RaritySplit& split = m.chestOpening.Split();
    const int rarer = split.rare + split.epic + split.supreme;
    offer.fewestRarer = std::min(offer.fewestRarer, rarer);
    offer.allRarer += rarer;
  }
  return offer;
}

// The rank-up's chest is a reward over the missions that led to it: more
// cards, OI and gold than any chest the level's missions give, and from the
// level chests split on, at least as many cards above common in its worst
// draw as in theirs and more of them in all.
TEST(ChestContents, TheLevelChestOutdoesEveryMissionChestOfItsLevel) {
  GameHarness game;
  const content::Content& content = *game.manager().content;
  for (int level : {1, 2, 3, 4, 9, 10, 11, 20, 24, 25, 30, 50, 75, 90, 98, 99, 100, 130}) {
    AtLevel(game, level);
    const Offer levelChest = Measure(game, "");
    std::set<std::string> kinds;
    const int sheetLevel = content::SheetLevel(level);
    for (int sub = 1; sub <= content::OfferedSubMissions(sheetLevel); ++sub)
      if (const content::MissionConfig* mission = content.missions.Find(sheetLevel, sub))
        if (mission->rewardMission.starts_with("chest")) kinds.insert(mission->rewardMission);
    ASSERT_FALSE(kinds.empty()) << level;
    for (const std::string& kind : kinds) {
      SCOPED_TRACE("level " + std::to_string(level) + ", " + kind);
      const Offer mission = Measure(game, kind);
      EXPECT_GT(levelChest.cards, mission.cards);
      EXPECT_GE(levelChest.oiLow, mission.oiLow);
      EXPECT_GT(levelChest.oiHigh, mission.oiHigh);
      EXPECT_GE(levelChest.goldLow, mission.goldLow);
      EXPECT_GT(levelChest.goldHigh, mission.goldHigh);
      if (level >= content.chests.raritySplitFromLevel) {
        EXPECT_GE(levelChest.fewestRarer, mission.fewestRarer);
        EXPECT_GT(levelChest.allRarer, mission.allRarer);
      }
    }
  }
}

TEST(ChestContents, AResourceRewardShowsItsPictureAndAmountWithoutCardsOrGuarantees) {
  GameHarness game;
  AtLevel(game, 10);
  MissionBehaviour& slot = Carrier(game);
  slot.rewardMission = "main_resource_blue";
  slot.countRewardMission = "500";
  game.manager().chestOpening.Hold({.cards = 33});
  slot.CalculateChest();
  EXPECT_EQ(game.node("LootBox_oi_icon").image()->picture(), "main_resource_blue");
  EXPECT_EQ(game.text("LootBox_oi_text"), "500");
  EXPECT_TRUE(game.shown("LootBox_oi"));
  EXPECT_FALSE(game.shown("LootBox_cards"));
  EXPECT_FALSE(game.shown("LootBox_atleast"));
  EXPECT_EQ(game.node("LootBox_chest").image()->picture(), "chest_1");
  EXPECT_EQ(slot.Opening().Shown().cards, 33);  // nothing drawn
}

// Before a claim or a purchase the window lists each rarity's counts with
// their chances, the gold, and the OI that can actually be credited.
TEST(ChestContents, TheWindowListsTheOddsAndAmountsInThePlayersLanguage) {
  GameHarness game;
  MissionBehaviour& slot = Carrier(game);
  AtLevel(game, 5);
  slot.CalculateChestFree("chest_4");
  EXPECT_TRUE(game.shown("LootBox_odds"));
  EXPECT_EQ(game.text("LootBox_odds_common"), "Common: ×23-25");
  EXPECT_EQ(game.text("LootBox_odds_rare"), "Rare: ×16 (100%)");
  EXPECT_EQ(game.text("LootBox_odds_epic"), "Epic: ×2 (60%), ×1 (40%)");
  EXPECT_EQ(game.text("LootBox_odds_supreme"), "Supreme: ×1 (2%)");
  EXPECT_EQ(game.text("LootBox_oi_text"), "156-311");
  EXPECT_TRUE(game.shown("LootBox_gold"));
  EXPECT_EQ(game.text("LootBox_gold_text"), "10-19");
  EXPECT_GE(slot.Opening().Shown().gold, 10);
  EXPECT_LE(slot.Opening().Shown().gold, 19);

  // Below the split level every card is common: the other rarities go.
  AtLevel(game, 1);
  slot.CalculateChestFree("chest_4");
  EXPECT_EQ(game.text("LootBox_odds_common"), "Common: ×40 (100%)");
  for (const char* row : {"LootBox_odds_rare", "LootBox_odds_epic", "LootBox_odds_supreme"})
    EXPECT_FALSE(game.shown(row)) << row;

  ASSERT_TRUE(game.services().localisation.setLanguage("Russian"));
  AtLevel(game, 3);
  slot.CalculateChestFree("chest_3");
  EXPECT_EQ(game.text("LootBox_odds_epic"), "Эпические: ×1 (71,4\u00a0%)");
  EXPECT_EQ(game.text("LootBox_odds_supreme"), "Высшие: ×1 (0,5\u00a0%)");
  EXPECT_EQ(game.text("LootBox_oi_caption"), "OI");
  // The level chest shows the odds of its own record.
  slot.CalculateLevelChest();
  EXPECT_EQ(game.text("LootBox_odds_rare"), "Редкие: ×8 (50\u00a0%), ×7 (50\u00a0%)");
  EXPECT_EQ(game.text("LootBox_odds_epic"), "Эпические: ×1 (80\u00a0%)");

  // A resource reward is no chest: no odds, no gold row.
  slot.rewardMission = "main_resource_yellow";
  slot.countRewardMission = "40";
  slot.CalculateChest();
  EXPECT_FALSE(game.shown("LootBox_odds"));
  EXPECT_FALSE(game.shown("LootBox_gold"));
}

TEST(ChestContents, TheWeeklyPanelSaysInWordsWhatTheCapsuleHolds) {
  GameHarness game;
  AtLevel(game, 5);
  Carrier(game).CalculateSuperInfoWeekly("chest_7");
  EXPECT_EQ(game.text("InfoBackWeekly_title"), "Epic Capsule");
  EXPECT_FALSE(game.shown("InfoBackWeekly_oi"));
  EXPECT_EQ(game.text("InfoBackWeekly_cards_text"), "13");
  EXPECT_EQ(game.text("InfoBackWeekly_atleast_caption"), "At least");
  EXPECT_EQ(game.text("InfoBackWeekly_odds_epic"), "Epic: ×13 (100%)");
  EXPECT_FALSE(game.shown("InfoBackWeekly_odds_common"));
  EXPECT_EQ(game.text("InfoBackWeekly_gold_text"), "20-40");
}

TEST(ChestContents, SuperItemPanelsShowGuaranteesByTheirOwnRules) {
  GameHarness game;
  AtLevel(game, 1);
  MissionBehaviour& slot = Carrier(game);
  slot.CalculateSuperInfoWeekly("chest_4");
  EXPECT_EQ(game.text("InfoBackWeekly_atleast_rare"), "16 RARE");
  EXPECT_EQ(game.text("InfoBackWeekly_atleast_epic"), "1 EPIC");
  EXPECT_TRUE(game.node("InfoBackWeekly_atleast").image()->enabled());

  game.label("InfoBack_atleast_rare").setText("as before");
  slot.CalculateSuperInfo("chest_4");
  EXPECT_FALSE(game.node("InfoBack_atleast").image()->enabled());
  EXPECT_EQ(game.text("InfoBack_atleast_rare"), "as before");
  const content::ChestsConfig& chests = game.manager().content->chests;
  EXPECT_EQ(game.text("InfoBack_cards_text"), std::to_string(chests.CardsAt(*chests.Find("chest_4"), 1)));

  slot.CalculateSuperInfo("chest_7");
  EXPECT_EQ(game.text("InfoBack_oi_text"), "0");
  AtLevel(game, 4);
  slot.CalculateSuperInfo("chest_8");
  EXPECT_EQ(game.text("InfoBack_atleast_supreme"), "1 SUPREME");
  EXPECT_TRUE(game.node("InfoBack_atleast").image()->enabled());
}

// The super-item panels only tell of a chest: the chest on show in the
// loot-box window keeps what its claim will credit.
TEST(ChestContents, APanelLeavesTheChestOnShowAsItWas) {
  GameHarness game;
  AtLevel(game, 5);
  MissionBehaviour& slot = Carrier(game);
  slot.CalculateChestFree("chest_1");
  const chests::ChestContents before = game.manager().chestOpening.Shown();
  slot.CalculateSuperInfo("chest_6");
  slot.CalculateSuperInfoWeekly("chest_5");
  const chests::ChestContents& after = game.manager().chestOpening.Shown();
  EXPECT_EQ(after.oi, before.oi);
  EXPECT_EQ(after.cards, before.cards);
  EXPECT_EQ(after.gold, before.gold);
  EXPECT_NE(game.text("InfoBack_cards_text"), std::to_string(before.cards));  // the panel did show another chest
}

TEST(ChestContents, TheRewardButtonOpensTheLootBoxOnItsSlotsVariant) {
  GameHarness game;
  game.store().setString("Card_1_allCount",
                         ForConvertNumbers::ConvertNumbersFactor(game.manager().missionBoard.slots.at(1)->priceMission, "2"));
  game.seconds(0.1);
  game.services().audio.clear();
  ASSERT_TRUE(game.shown("Mission_2/Mission_reward"));
  ASSERT_TRUE(game.tap("Mission_2/Mission_reward"));
  Node& window = game.node("LootBox");
  EXPECT_EQ(window.scale().x, 1);
  EXPECT_TRUE(window.animator()->getBool("isOpen"));
  EXPECT_FALSE(window.animator()->getBool("isReward"));
  for (int v = 0; v < 5; ++v) {
    EXPECT_EQ(game.shown("LootBox_variant_" + std::to_string(v)), v == 1) << v;
    EXPECT_FALSE(game.shown("LootBox_highlight_" + std::to_string(v))) << v;
  }
  MissionBehaviour& slot = *game.manager().missionBoard.slots[1];
  EXPECT_EQ(game.text("LootBox_title"), slot.discribeMission);
  EXPECT_EQ(game.text("LootBox_subtitle"), "Wooden Chest");
  EXPECT_EQ(game.text("LootBox_cards_text"), std::to_string(slot.Opening().Shown().cards));
  EXPECT_GT(slot.Opening().Shown().cards, 0);
  // The claim of variant 1 names the second slot.
  const auto& binding = game.node("LootBox_claim_1").button()->bindings().front();
  EXPECT_EQ(binding.command, "GamesManager.GetReward");
  EXPECT_EQ(binding.nodeArgs.front(), slot.node().id());
  ASSERT_EQ(game.services().audio.played().size(), 1u);
  EXPECT_EQ(game.services().audio.played().front().clip, "open");
}

}  // namespace
}  // namespace tt::testing

// A chest's contents from its record, the level and the random source,
// without a scene: which table entry and level factor each kind takes, the
// ends of a draw, the rounding of card counts and the order of the draws.

#include "chests/ChestContents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"

namespace tt::chests {
namespace {

// Eight kinds with amounts that tell the kinds apart; a range of one value
// draws that value whatever the source says.
content::ChestsConfig Kinds() {
  content::ChestsConfig config;
  config.factors = {};  // rare OI 0.5, epic OI 1, rare cards 0.4, epic cards 1, supreme cards 1.6, crystal 1
  for (int n = 1; n <= content::kChestKindCount; ++n) {
    content::ChestConfig chest;
    chest.number = n;
    chest.kind = "chest_" + std::to_string(n);
    chest.cards = n == 8 ? 0 : 10 * n;
    chest.hasOI = n <= 6;
    if (chest.hasOI) chest.minOI = chest.maxOI = 100 * n;
    chest.minGold = chest.maxGold = n;
    chest.atLeastRare = n;
    config.chests.push_back(chest);
  }
  return config;
}

// A source that answers `answers` in turn: 0 draws a range's lowest value,
// n − 1 the highest of a range of n.
platform::Random Answering(std::vector<std::uint32_t> answers) {
  auto next = std::make_shared<std::size_t>(0);
  return platform::Random([answers, next] { return answers[(*next)++ % answers.size()]; });
}

TEST(ChestContentsDraw, EachKindTakesItsEntriesAndLevelFactors) {
  const content::ChestsConfig config = Kinds();
  platform::Random random(7);
  struct Case {
    const char* kind;
    int oi, gold, cards;
  };
  // chest_8 has no card entry of its own and counts chest_7's.
  for (const Case& c : {Case{"chest_1", 50, 1, 4}, Case{"chest_3", 150, 3, 12}, Case{"chest_4", 400, 4, 40},
                        Case{"chest_6", 600, 6, 60}, Case{"chest_7", 0, 7, 112}, Case{"chest_8", 0, 8, 112}}) {
    const ChestContents contents = ContentsOf(config, *config.Find(c.kind), 1, random);
    EXPECT_EQ(contents.oi, c.oi) << c.kind;
    EXPECT_EQ(contents.gold, c.gold) << c.kind;
    EXPECT_EQ(contents.cards, c.cards) << c.kind;
    EXPECT_EQ(contents.hasOI, c.oi > 0) << c.kind;
    EXPECT_EQ(contents.oiRange.max, c.oi) << c.kind;
    EXPECT_EQ(contents.atLeastRare, config.Find(c.kind)->number) << c.kind;
  }
}

TEST(ChestContentsDraw, LevelFactorsAreSinglePrecisionAndDrawsTruncateTheirEnds) {
  content::ChestsConfig config = Kinds();
  content::ChestConfig& chest = config.chests[0];
  chest.minOI = 100;
  chest.maxOI = 110;
  chest.minGold = 10;
  chest.maxGold = 20;
  // Level 3's rare OI factor is 0.59999996: 100 × it truncates to 59, 110 × it to 65.
  platform::Random ends = Answering({0, 5});
  const ChestContents low = ContentsOf(config, chest, 3, ends, DrawOrder::OIOnly);
  const ChestContents high = ContentsOf(config, chest, 3, ends, DrawOrder::OIOnly);
  EXPECT_EQ(low.oi, 59);
  EXPECT_EQ(high.oi, 64);  // the upper end excluded
  EXPECT_EQ(low.oiRange.min, 59);
  EXPECT_EQ(low.oiRange.max, 64);
  // Crystal at level 3 is 1.02: gold 10.2 … 20.4 lists 10 … 19.
  EXPECT_EQ(low.goldRange.min, 10);
  EXPECT_EQ(low.goldRange.max, 19);
  EXPECT_EQ(low.gold, 0);  // the panels draw no gold
}

TEST(ChestContentsDraw, CardCountsRoundHalvesToEven) {
  content::ChestsConfig config = Kinds();
  config.factors.startCards_rare = 0.5f;
  config.factors.stepRewardCards_rare = 0;
  platform::Random random(1);
  struct Case {
    int cards, expected;
  };
  for (const Case& c : {Case{5, 2}, Case{7, 4}, Case{3, 2}, Case{0, 0}}) {
    config.chests[0].cards = c.cards;
    EXPECT_EQ(ContentsOf(config, config.chests[0], 1, random).cards, c.expected) << c.cards;
  }
}

TEST(ChestContentsDraw, TheOrderSaysWhichAmountTakesTheFirstDraw) {
  content::ChestsConfig config = Kinds();
  content::ChestConfig& chest = config.chests[2];  // chest_3: rare OI 0.5
  chest.minOI = 0;
  chest.maxOI = 2000;
  chest.minGold = 0;
  chest.maxGold = 1000;
  platform::Random first = Answering({0, 999});
  const ChestContents goldFirst = ContentsOf(config, chest, 1, first, DrawOrder::GoldThenOI);
  EXPECT_EQ(goldFirst.gold, 0);
  EXPECT_EQ(goldFirst.oi, 999);
  platform::Random second = Answering({0, 999});
  const ChestContents oiFirst = ContentsOf(config, chest, 1, second, DrawOrder::OIThenGold);
  EXPECT_EQ(oiFirst.oi, 0);
  EXPECT_EQ(oiFirst.gold, 999);
}

TEST(ChestContentsDraw, TheSameSeedDrawsTheSameContents) {
  content::ChestsConfig config = Kinds();
  for (content::ChestConfig& chest : config.chests) {
    chest.minOI = 10;
    chest.maxOI = chest.hasOI ? 5000 : 0;
    chest.maxGold = 900;
  }
  std::vector<int> drawn[2];
  for (std::vector<int>& run : drawn) {
    platform::Random random(2024);
    for (const content::ChestConfig& chest : config.chests) {
      const ChestContents c = ContentsOf(config, chest, 12, random);
      run.insert(run.end(), {c.oi, c.gold, c.cards});
    }
  }
  EXPECT_EQ(drawn[0], drawn[1]);
  EXPECT_NE(drawn[0][0], drawn[0][3]);  // the draws do vary along the run
}

// A sheet whose level 10 ends on `chest` and whose other missions give chest_1.
content::MissionsConfig LevelTenEndingOn(const std::string& chest) {
  content::MissionsConfig sheet;
  for (int sub = 1; sub <= content::OfferedSubMissions(10); ++sub) {
    content::MissionConfig mission;
    mission.key = "10_" + std::to_string(sub);
    mission.rewardMission = sub == 10 ? chest : sub == 11 ? "main_resource_blue" : "chest_1";
    sheet.byKey.emplace(mission.key, sheet.missions.size());
    sheet.missions.push_back(mission);
  }
  return sheet;
}

TEST(ChestContentsDraw, TheLevelChestFollowsTheBestMissionChestOfItsLevelAndDrawsItsOIFirst) {
  content::ChestsConfig config = Kinds();
  content::LevelChestConfig afterFour{"chest_4", config.chests[4]};
  afterFour.chest.kind = "chest_5";  // its picture
  afterFour.chest.number = 4;        // the level factors of chest_4
  afterFour.chest.cards = 60;
  afterFour.chest.minOI = 0;
  afterFour.chest.maxOI = 2000;
  afterFour.chest.minGold = 0;
  afterFour.chest.maxGold = 1000;
  afterFour.chest.atLeastEpic = 4;
  config.levelChests = {{"chest_3", config.chests[3]}, afterFour};
  const content::MissionsConfig sheet = LevelTenEndingOn("chest_4");

  ASSERT_EQ(LevelChestRecord(config, sheet, 10), &config.levelChests[1].chest);
  platform::Random ends = Answering({0, 999});
  const ChestContents level = LevelChestContents(config, sheet, 10, ends);
  EXPECT_EQ(level.oi, 0);
  EXPECT_EQ(level.gold, 999);
  EXPECT_EQ(level.cards, 65);  // 60 × chest_4's epic card factor at level 10, 1.09
  EXPECT_EQ(level.atLeastRare, 5);
  EXPECT_EQ(level.atLeastEpic, 4);

  // A level whose best chest has no level chest of its own takes the first.
  EXPECT_EQ(LevelChestRecord(config, LevelTenEndingOn("chest_5"), 10), &config.levelChests[0].chest);
  // Content without level chests gives chest_3, with its own guarantees.
  config.levelChests.clear();
  ASSERT_EQ(LevelChestRecord(config, sheet, 10), &config.chests[2]);
  EXPECT_EQ(LevelChestContents(config, sheet, 1, ends).atLeastRare, 3);
  config.chests.erase(config.chests.begin() + 2);
  EXPECT_EQ(LevelChestRecord(config, sheet, 10), nullptr);
  EXPECT_EQ(LevelChestContents(config, sheet, 1, ends).cards, 0);
}

}  // namespace
}  // namespace tt::chests

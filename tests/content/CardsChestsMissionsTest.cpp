// The cards, the chest tables and the mission sheet: the shipped files load
// and link up, and each kind of broken content is refused with its place.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/ContentError.h"
#include "content/ContentTestSources.h"
#include "content/LoadContent.h"
#include "content/ReferenceCheck.h"

namespace tt::content {
namespace {

using nlohmann::json;
using testing::EditJson;
using testing::ExpectEachReferenceReported;
using testing::ReferenceCase;
using testing::ShippedSources;

// Loads the shipped content once and checks its tables, then breaks copies of the source texts one
// edit at a time. The small helpers build those edits as functions over ContentSources, so a table
// row can carry its own damage. A broken file must make the load throw a ContentError naming file,
// entry and field. Broken links between files are instead compared as lines of issue text. The
// loaded content is shared by the tests and stays constant; the broken cases start from their own
// sources.
const Content& Shipped() {
  static const Content content = LoadContent(testing::ShippedDataDir());
  return content;
}

TEST(CardsChestsMissionsShipped, EveryPictureIsInTheResources) {
  const auto pictures = LoadPictureNames(testing::ShippedDataDir());
  // Each issue becomes its own non-fatal failure, so one run lists the missing pictures together
  // instead of stopping at the first.
  for (const ContentIssue& issue : CheckPictureReferences(Shipped(), pictures)) ADD_FAILURE() << issue.Text();
}

TEST(CardsChestsMissionsShipped, SheetHasEveryOfferedSubMissionOnce) {
  const MissionsConfig& missions = Shipped().missions;
  // Counts the sub-missions the levels offer. Comparing it with the sheet's size afterwards
  // catches surplus entries, which the lookups by level and sub-mission alone would not notice.
  std::size_t lines = 0;
  for (int level = 1; level <= kSheetLastLevel; ++level)
    for (int sub = 1; sub <= OfferedSubMissions(level); ++sub, ++lines) {
      const MissionConfig* mission = missions.Find(level, sub);
      // Stops the test before the pointer is used below; a missing mission would otherwise be a
      // null dereference.
      ASSERT_NE(mission, nullptr) << level << "_" << sub;
      EXPECT_TRUE(IsRaisedCounter(mission->saveNameMission)) << mission->key;
      // The picture is the last field of a line, so a split at LF alone would leave the CR of the
      // line end stuck to its name.
      EXPECT_FALSE(mission->nameImageMission.ends_with('\r')) << mission->key;
    }
  EXPECT_EQ(missions.missions.size(), lines);
  EXPECT_EQ(missions.Find(1, 4), nullptr);  // level 1 offers three
  EXPECT_EQ(missions.Find(100, 1), nullptr);
  // Sub-missions of a level stand on consecutive lines in order, so the thirteenth is twelve lines
  // below the first.
  EXPECT_EQ(missions.Find("7_13")->line, missions.Find("7_1")->line + 12);
  EXPECT_TRUE(missions.sheet.ends_with("\r\n"));
}

TEST(CardsChestsMissionsShipped, ProducerCardsComeFirstAndEveryRarityIsDrawableWhenChestsSplit) {
  const CardsConfig& cards = Shipped().cards;
  const auto common = cards.OfRarity(Rarity::Common);
  // Guards the fifty index reads in the loop below; the cards must also keep their order within
  // the rarity, as position n - 1 has to hold Card_n.
  ASSERT_GE(common.size(), 50u);
  for (int n = 1; n <= 50; ++n) {
    EXPECT_EQ(common[static_cast<std::size_t>(n - 1)]->name, "Card_" + std::to_string(n));
    EXPECT_EQ(common[static_cast<std::size_t>(n - 1)]->fromLevelPlayer, 1);
  }
  // Once chests split their cards by rarity, a rarity with nothing drawable would leave its share
  // without a card. A card counts when its first level is at or below the level where the split
  // begins.
  for (Rarity rarity : kRarities) {
    int drawable = 0;
    for (const CardConfig* card : cards.OfRarity(rarity))
      drawable += card->fromLevelPlayer <= Shipped().chests.raritySplitFromLevel ? 1 : 0;
    EXPECT_GT(drawable, 0) << RarityName(rarity);
  }
  EXPECT_EQ(cards.Find("Card_85")->effect, CardEffect::AllBonus);
  EXPECT_EQ(cards.Find("Card_85")->group, "Cards");
  // Names carry no padding zeros: the lookup compares the text, not the number in it.
  EXPECT_EQ(cards.Find("Card_086"), nullptr);
  // Card 12 is a producer's card, so its copies must equal the table the producers share and not
  // one of the rarity tables.
  EXPECT_EQ(cards.Card(12).copiesForLevelUp, cards.copiesForLevelUp);
  EXPECT_EQ(cards.crystalForLevelUp.front(), 0);  // a first copy costs nothing
}

TEST(CardsChestsMissionsShipped, ChestTablesHaveTheEntriesEachKindReads) {
  const ChestsConfig& chests = Shipped().chests;
  // The three lengths differ because chest_8 has no card entry and neither chest_7 nor chest_8
  // gives OI, while gold is listed for eight chests. Code that indexes these lists must not assume
  // one common length.
  EXPECT_EQ(chests.CardsFromChest().size(), 7u);
  EXPECT_EQ(chests.MinOiFromChest().size(), 6u);
  EXPECT_EQ(chests.MaxGoldFromChest().size(), 8u);
  const ChestConfig& first = *chests.Find("chest_1");
  EXPECT_EQ(chests.CardsAt(first, 1), 2);  // 6 × 0.4 = 2.4
  // chest_8 has no card entry of its own: it draws chest_7's.
  EXPECT_EQ(chests.CardsAt(*chests.Find("chest_8"), 10), chests.CardsAt(*chests.Find("chest_7"), 10));
  EXPECT_EQ(chests.Find("chest_9"), nullptr);
}

// The names must match whole and in exact case. Numbers are bounded by kind: cards run from 1 to
// 50, potato stops at 5, and biomes start at 2. A leading zero, a trailing blank or an empty name
// is refused too.
TEST(CardsChestsMissions, RaisedCountersAreExactlyTheGameOnes) {
  for (const char* name : {"Card_1_allCount", "Card_50_allCount", "All_potato_5_allCount", "All_OI_allCount",
                           "All_OI_allCountMinus", "Cards_allCount", "Cards_allCountMinus", "Comrades_3_allCount",
                           "Biom_2_allCount", "Biom_5_allCount"})
    EXPECT_TRUE(IsRaisedCounter(name)) << name;
  for (const char* name : {"Card_51_allCount", "Card_07_allCount", "Card_0_allCount", "Biom_1_allCount",
                           "All_potato_6_allCount", "Comrades_0_allCount", "Card_3", "card_3_allCount",
                           "Cards_allCount ", "All_OI_allcount", ""})
    EXPECT_FALSE(IsRaisedCounter(name)) << name;
}

// --- Broken content ----------------------------------------------------------

// Replaces the fields of the sheet line with the given key.
void EditSheetLine(std::string& sheet, const std::string& key, const std::function<void(std::vector<std::string>&)>& edit) {
  // The newline in front ties the key to the start of a line, so 1_2 does not match inside 11_2.
  // The key must be in the sheet: a failed find plus one wraps to 0, the start of the header.
  const std::size_t at = sheet.find("\n" + key + ";") + 1;
  // The field range stops before the CR, so the line end never becomes part of the last field and
  // stays in place when the line is rewritten.
  const std::size_t end = sheet.find("\r\n", at);
  std::vector<std::string> fields;
  std::size_t start = at;
  // Runs one step past the last character so that the final field, which has no semicolon after
  // it, is pushed as well. Two semicolons in a row give an empty field, so the positions of later
  // fields do not shift.
  for (std::size_t i = at; i <= end; ++i)
    if (i == end || sheet[i] == ';') {
      fields.push_back(sheet.substr(start, i - start));
      start = i + 1;
    }
  // The edit may add or drop fields as well as change them; the line is joined again from whatever
  // count is left.
  edit(fields);
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? ";" : "") + fields[i];
  sheet.replace(at, end - at, line);
}

// Fields count from 0: key, long text, short text, price, reward, amount, counter, picture. The
// index must exist in the line, since it is not checked. The pointers are captured as they are,
// which holds for string literals because these live as long as the program.
std::function<void(ContentSources&)> SheetField(const char* key, std::size_t field, const char* value) {
  return [=](ContentSources& s) { EditSheetLine(s.missions, key, [&](auto& f) { f[field] = value; }); };
}

// The number is the card's own, counted from 1, while the array counts from 0: Card(60, …) edits
// index 59. Assigning to a field that is not there adds it, which is how the case with an unknown
// field is made.
std::function<void(ContentSources&)> Card(int number, std::function<void(json&)> edit) {
  return [=](ContentSources& s) { EditJson(s.cards, [&](json& d) { edit(d["cards"][number - 1]); }); };
}

// Works as Card does, with chest_n at index n - 1 of the chests list.
std::function<void(ContentSources&)> Chest(int number, std::function<void(json&)> edit) {
  return [=](ContentSources& s) { EditJson(s.chests, [&](json& d) { edit(d["chests"][number - 1]); }); };
}

// Edits the level chest at `index` of the list (0: after chest_3 … 3: after chest_6).
std::function<void(ContentSources&)> LevelChest(std::size_t index, std::function<void(json&)> edit) {
  return [=](ContentSources& s) { EditJson(s.chests, [&](json& d) { edit(d["levelChests"][index]); }); };
}

// One damage and the place its error must name. An empty entry means the error belongs to the file
// as a whole; an empty field means it concerns a whole line or entry. Nested fields are written as
// a dotted path, such as odds.epic.chance.
struct BrokenCase {
  const char* what;
  std::function<void(ContentSources&)> breakIt;
  const char* file;
  const char* entry;
  const char* field;
  const char* problem;  // the message's problem starts with this
};

// Line 2 of the sheet is 1_1, line 5 is 2_1.
const BrokenCase kBrokenCases[] = {
    {"mission line with seven fields",
     [](ContentSources& s) { EditSheetLine(s.missions, "1_2", [](auto& f) { f.pop_back(); }); },
     "data/Missions.txt", "line 3 (1_2)", "", "only 7 fields"},
    {"mission line with a ninth field",
     [](ContentSources& s) { EditSheetLine(s.missions, "1_2", [](auto& f) { f.push_back("x"); }); },
     "data/Missions.txt", "line 3 (1_2)", "", "9 fields"},
    {"counter the game never raises", SheetField("2_1", 6, "Card_51_allCount"),
     "data/Missions.txt", "line 5 (2_1)", "counter", "no counter the game raises: \"Card_51_allCount\""},
    {"picture missing", SheetField("2_1", 7, ""), "data/Missions.txt", "line 5 (2_1)", "picture", "missing"},
    {"long text missing", SheetField("2_1", 1, ""), "data/Missions.txt", "line 5 (2_1)", "long", "missing"},
    {"short text with no localisation", SheetField("2_1", 2, "Localization.no_such_text"),
     "data/Missions.txt", "line 5 (2_1)", "short", "no text for Localization.no_such_text in data/i18n/en.json"},
    {"price not a suffix number", SheetField("2_1", 3, "12x"), "data/Missions.txt", "line 5 (2_1)", "price",
     "not a suffix number: \"12x\""},
    {"price zero", SheetField("2_1", 3, "0"), "data/Missions.txt", "line 5 (2_1)", "price", "must be above zero"},
    {"unknown reward", SheetField("2_1", 4, "chest_9"), "data/Missions.txt", "line 5 (2_1)", "reward",
     "not a reward"},
    {"chest with an amount", SheetField("2_1", 5, "5"), "data/Missions.txt", "line 5 (2_1)", "amount",
     "a chest's contents come from the chest tables"},
    {"gold reward without an amount",
     [](ContentSources& s) { EditSheetLine(s.missions, "2_1", [](auto& f) { f[4] = "main_resource_yellow"; f[5] = ""; }); },
     "data/Missions.txt", "line 5 (2_1)", "amount", "not a whole number above zero"},
    {"potato reward of a bad amount",
     [](ContentSources& s) { EditSheetLine(s.missions, "2_1", [](auto& f) { f[4] = "Potato_1"; f[5] = "5k"; }); },
     "data/Missions.txt", "line 5 (2_1)", "amount", "not a suffix number above zero"},
    {"key of a sub-mission the level does not offer", SheetField("1_3", 0, "1_4"), "data/Missions.txt",
     "line 4 (1_4)", "key", "level 1 offers sub-missions 1 … 3, not 4"},
    {"key beyond the sheet's levels", SheetField("1_3", 0, "100_1"), "data/Missions.txt", "line 4 (100_1)", "key",
     "level 100 is not one of the sheet"},
    {"key with a leading zero", SheetField("1_3", 0, "1_03"), "data/Missions.txt", "line 4 (1_03)", "key",
     "not a key <level>_<sub>"},
    {"key listed twice", SheetField("1_3", 0, "1_2"), "data/Missions.txt", "line 4 (1_2)", "key",
     "listed twice (first on line 3)"},
    {"sub-mission without a line",
     [](ContentSources& s) {
       // Takes out the whole line with its line end, from the character after the preceding
       // newline up to and including its own LF. Leaving the line end behind would test an empty
       // line instead of a missing one.
       const std::size_t at = s.missions.find("\n5_11;") + 1;
       s.missions.erase(at, s.missions.find('\n', at) + 1 - at);
     },
     "data/Missions.txt", "5_11", "", "missing"},
    {"lines out of order",
     [](ContentSources& s) {
       EditSheetLine(s.missions, "1_1", [](auto& f) { f[0] = "1_9"; });
       EditSheetLine(s.missions, "1_2", [](auto& f) { f[0] = "1_1"; });
       EditSheetLine(s.missions, "1_9", [](auto& f) { f[0] = "1_2"; });
     },
     "data/Missions.txt", "line 2 (1_2)", "key", "out of order: 1_1 comes here"},
    {"last line without a line end", [](ContentSources& s) { s.missions.resize(s.missions.size() - 2); },
     "data/Missions.txt", "line 1656", "", "no line end after the last line"},
    {"LF line ends",
     [](ContentSources& s) { s.missions.erase(s.missions.find("\r\n", s.missions.find("\n1_2;")), 1); },
     "data/Missions.txt", "line 3", "", "ends with LF alone"},
    {"header missing", [](ContentSources& s) { s.missions.erase(0, s.missions.find('\n') + 1); },
     "data/Missions.txt", "line 1", "", "the first line must name the fields"},

    {"card out of order", Card(3, [](json& e) { e["name"] = "Card_4"; }), "data/cards.json", "entry 3", "name",
     "must be Card_3"},
    {"card missing", [](ContentSources& s) { EditJson(s.cards, [](json& d) { d["cards"].erase(84); }); },
     "data/cards.json", "Card_85", "", "missing"},
    {"unknown card field", Card(60, [](json& e) { e["colour"] = "red"; }), "data/cards.json", "Card_60", "colour",
     "unknown field"},
    {"unknown rarity", Card(60, [](json& e) { e["rarity"] = "legendary"; }), "data/cards.json", "Card_60", "rarity",
     "not common, rare, epic or supreme"},
    {"producer card not common", Card(7, [](json& e) { e["rarity"] = "rare"; }), "data/cards.json", "Card_7",
     "rarity", "a producer's card is common"},
    {"producer card drawn later", Card(7, [](json& e) { e["fromLevelPlayer"] = 2; }), "data/cards.json", "Card_7",
     "fromLevelPlayer", "a producer's card is drawable from level 1"},
    {"effect not the number's", Card(57, [](json& e) { e["effect"] = "groupChance"; }), "data/cards.json",
     "Card_57", "effect", "card 57 does groupComrades"},
    {"group card on no group", Card(72, [](json& e) { e["group"] = "Cards_6"; }), "data/cards.json", "Card_72",
     "group", "not a producer group"},
    {"card for all producers on a group", Card(83, [](json& e) { e["group"] = "Cards_1"; }), "data/cards.json",
     "Card_83", "group", "must be Cards"},
    {"industry outside the filter", Card(20, [](json& e) { e["industry"] = 6; }), "data/cards.json", "Card_20",
     "industry", "not an industry 1 … 5"},
    {"unknown level table", Card(60, [](json& e) { e["levels"] = "mythic"; }), "data/cards.json", "Card_60",
     "levels", "no level table of that name"},
    {"producer card with its own table", Card(5, [](json& e) { e["levels"] = "rare"; }), "data/cards.json",
     "Card_5", "levels", "a producer's card uses the producerLevels table"},
    {"name missing in one language", Card(70, [](json& e) { e["title"].erase("ru"); }), "data/cards.json",
     "Card_70", "title.ru", "missing"},
    {"group card with a producer's text", Card(70, [](json& e) { e["produces"] = e["title"]; }), "data/cards.json",
     "Card_70", "produces", "only a producer's card has it"},
    {"first copy that costs OI",
     [](ContentSources& s) { EditJson(s.cards, [](json& d) { d["levelTables"]["rare"]["oi"][0] = 5; }); },
     "data/cards.json", "levelTables.rare", "oi", "the first copy must be free"},
    {"copies that fall",
     [](ContentSources& s) { EditJson(s.cards, [](json& d) { d["levelTables"]["epic"]["copies"][2] = 1; }); },
     "data/cards.json", "levelTables.epic", "copies", "copies are running totals"},
    {"tables of different lengths",
     [](ContentSources& s) { EditJson(s.cards, [](json& d) { d["levelTables"]["epic"]["oi"].erase(1); }); },
     "data/cards.json", "levelTables.epic", "oi", "has 5 levels, copies has 6"},

    {"chest out of order", Chest(2, [](json& e) { e["kind"] = "chest_3"; }), "data/chests.json", "entry 2", "kind",
     "must be chest_2"},
    {"chest whose odds outgrow its cards", Chest(6, [](json& e) { e["cards"] = 60; }), "data/chests.json",
     "chest_6", "cards", "holds 61 cards at level 3, fewer than the 65 its odds can hand out"},
    {"chest_8 with a card entry", Chest(8, [](json& e) { e["cards"] = 5; }), "data/chests.json", "chest_8", "cards",
     "chest_8 has no card entry of its own"},
    {"super chest with OI", Chest(7, [](json& e) { e["oi"] = {{"min", 1}, {"max", 2}}; }), "data/chests.json",
     "chest_7", "oi", "chest_7 and chest_8 give no OI"},
    {"OI range upside down", Chest(2, [](json& e) { e["oi"]["max"] = 1; }), "data/chests.json", "chest_2", "oi.max",
     "below min"},
    {"chance above 100", Chest(1, [](json& e) { e["odds"]["epic"]["chance"] = 101; }), "data/chests.json",
     "chest_1", "odds.epic.chance", "out of range"},
    {"odds without rare", Chest(1, [](json& e) { e["odds"].erase("rare"); }), "data/chests.json", "chest_1",
     "odds.rare", "missing"},
    {"chest_7 of another rarity", Chest(7, [](json& e) { e["allCards"] = "rare"; }), "data/chests.json", "chest_7",
     "allCards", "must be epic"},
    {"unknown factor", [](ContentSources& s) { EditJson(s.chests, [](json& d) { d["factors"]["startGold"] = 1; }); },
     "data/chests.json", "", "factors.startGold", "unknown field"},

    // The rank-up's level chest must outdo the mission chest it follows.
    {"level chest with the cards of the chest it follows", LevelChest(0, [](json& e) { e["cards"] = 24; }),
     "data/chests.json", "level chest after chest_3", "cards", "24 is no better than chest_3's 24"},
    {"level chest with less OI", LevelChest(1, [](json& e) { e["oi"]["min"] = 100; }), "data/chests.json",
     "level chest after chest_4", "oi", "100-330 is no better than chest_4's 150-300"},
    {"level chest with the gold of the chest it follows",
     LevelChest(3, [](json& e) { e["gold"] = {{"min", 50}, {"max", 100}}; }), "data/chests.json",
     "level chest after chest_6", "gold", "50-100 is no better than chest_6's 50-100"},
    {"level chest promising fewer epic cards", LevelChest(2, [](json& e) { e["atLeast"]["epic"] = 4; }),
     "data/chests.json", "level chest after chest_5", "atLeast", "guarantees less than chest_5's"},
    {"level chest whose odds outgrow its cards", LevelChest(0, [](json& e) { e["odds"]["rare"]["count"] = 30; }),
     "data/chests.json", "level chest after chest_3", "cards", "holds 14 cards at level 3, fewer than the 32"},
    {"level chest after a capsule", LevelChest(0, [](json& e) { e["after"] = "chest_7"; }), "data/chests.json",
     "levelChests entry 1", "after", "not one of chest_1 … chest_6"},
    {"level chest listed twice", LevelChest(1, [](json& e) { e["after"] = "chest_3"; }), "data/chests.json",
     "level chest after chest_3", "after", "listed twice"},
    {"level chest with a picture that is no chest", LevelChest(0, [](json& e) { e["picture"] = "chest_9"; }),
     "data/chests.json", "level chest after chest_3", "picture", "no chest kind \"chest_9\""},
    {"level chests missing",
     [](ContentSources& s) { EditJson(s.chests, [](json& d) { d.erase("levelChests"); }); }, "data/chests.json",
     "", "levelChests", "missing"},
};

TEST(CardsChestsMissionsChecks, BrokenContentNamesFileEntryAndField) {
  for (const BrokenCase& test : kBrokenCases) {
    SCOPED_TRACE(test.what);
    // Taken anew for each case, so one case's damage cannot cause the error the next one expects.
    ContentSources sources = ShippedSources();
    test.breakIt(sources);
    try {
      LoadContentFromStrings(sources);
      // Reached when the load did not throw. The failure is non-fatal, so the remaining cases
      // still run. Exceptions of another type are not caught here and end the test.
      ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& error) {
      EXPECT_EQ(error.file(), test.file) << error.what();
      EXPECT_EQ(error.entry(), test.entry) << error.what();
      EXPECT_EQ(error.field(), test.field) << error.what();
      // Compares just the start, so a row can leave out the tail of a long message; file, entry
      // and field must match in full.
      EXPECT_TRUE(error.problem().starts_with(test.problem)) << error.what();
    }
  }
}

// These cases set one file against another: card texts against the language files, chests against
// the levels at which cards can be drawn, level chests against the mission sheet. The expected
// text is a complete issue line, beginning with the file in which the problem is reported.
const ReferenceCase kReferenceCases[] = {
    {"card name missing in one language",
     [](ContentSources& s) { EditJson(s.localisation["ru"], [](json& d) { d.erase("Card_60_name"); }); },
     "data/i18n/ru.json: Card_60_name: missing"},
    {"card text edited in the table only",
     [](ContentSources& s) { EditJson(s.localisation["en"], [](json& d) { d["Card_3_whatdo"] = "Something"; }); },
     "data/i18n/en.json: Card_3_whatdo: differs from Card_3 in data/cards.json (re-run tools/gen_missions.py)"},
    {"epic cards only from a late level",
     [](ContentSources& s) {
       EditJson(s.cards, [](json& d) {
         // The loop takes each card by reference; a copy would leave the document unchanged. With
         // the epic cards moved to level 10, none is drawable at level 3, while chest_1 still has
         // odds for them.
         for (auto& card : d["cards"])
           if (card["rarity"] == "epic") card["fromLevelPlayer"] = 10;
       });
     },
     "data/chests.json: chest_1: gives epic cards, but data/cards.json has none drawable at level 3"},
    {"no level chest after the chest of every tenth level",
     [](ContentSources& s) { EditJson(s.chests, [](json& d) { d["levelChests"].erase(1); }); },
     "data/chests.json: levelChests: no level chest after chest_4, the best mission chest of level 10 in "
     "data/Missions.txt"},
};

TEST(CardsChestsMissionsReferences, ReportsEachBrokenReference) {
  ExpectEachReferenceReported(kReferenceCases);
}

TEST(CardsChestsMissionsReferences, PictureMissingFromTheResourcesNamesTheLine) {
  // A copy of the names that may be thinned out; the shipped content itself stays untouched, so
  // its references to the two erased pictures now lead nowhere.
  auto pictures = LoadPictureNames(testing::ShippedDataDir());
  const MissionConfig& first = *Shipped().missions.Find(1, 1);
  // The name is read from mission 1_1 instead of being written out, so the test does not depend on
  // which picture that mission has.
  pictures.erase(first.nameImageMission);
  pictures.erase("CRIT");
  std::vector<std::string> texts;
  for (const ContentIssue& issue : CheckPictureReferences(Shipped(), pictures)) texts.push_back(issue.Text());
  // Searches for the line instead of comparing the whole list, because other missions or cards may
  // use the same picture and add issues of their own.
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "data/Missions.txt: line 2 (1_1): picture: no picture " + first.nameImageMission +
                          " in data/resources.json"),
            texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      std::string("data/cards.json: Card_72: whatUpdate: no picture CRIT in data/resources.json")),
            texts.end());
}

}  // namespace
}  // namespace tt::content

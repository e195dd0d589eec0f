/*
 * Checks the content loader from both sides: the shipped files must load and agree with each
 * other, and a copy with one thing broken must be refused or reported in exact words. Tests of the
 * shipped state read the data folder or the cached source texts. Fault tests are tables of small
 * edits: a loop copies the texts, applies one edit, loads the result and compares the parts of the
 * ContentError thrown. Faults between files do not stop loading, so they go through
 * CheckReferences after a load that succeeds. The notation of suffix numbers and the shop file
 * have tables of their own.
 */
#include "content/LoadContent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/ContentError.h"
#include "content/ReferenceCheck.h"
#include "content/SuffixNumberText.h"
#include "numbers/SuffixSplit.h"
#include "content/ContentTestSources.h"

namespace tt::content {
namespace {

using nlohmann::json;
using testing::EditJson;
using testing::ExpectEachReferenceReported;
using testing::ProducerEntry;
using testing::ReferenceCase;
using testing::ShippedSources;

// The CI check of the content: everything shipped loads, and every reference
// between the files resolves. Any issue fails it.
TEST(ContentShipped, LoadsWithoutErrorsOrIssues) {
  // Declared outside the assertion because a variable made inside the macro's statement would be
  // gone before the checks below.
  Content content;
  ASSERT_NO_THROW(content = LoadContent(testing::ShippedDataDir()));
  // The two counts are asserted, so a content of the wrong size ends the test here and is not
  // passed on to the reference check.
  ASSERT_EQ(content.producers.size(), 50u);
  ASSERT_EQ(content.biomes.size(), 4u);
  // Each issue becomes a failure of its own, so one run lists all that CheckReferences returns
  // instead of stopping at the first.
  for (const ContentIssue& issue : CheckReferences(content)) ADD_FAILURE() << issue.Text();
}

// Producers form chains of ten, one chain to a biome. Within a chain each names its successor and
// the count that opens it; the tenth names none, so no chain runs on into the next biome.
TEST(ContentShipped, ChainsProducersWithinBiomesOnly) {
  const Content content = LoadContent(testing::ShippedDataDir());
  for (const ProducerConfig& producer : content.producers) {
    SCOPED_TRACE(producer.name);
    // Integer division rounds the number up to its block of ten: 1 gives 10 / 10 = 1, 10 gives 19
    // / 10 = 1, 11 gives 20 / 10 = 2 and 50 gives 59 / 10 = 5.
    EXPECT_EQ(producer.biome, (producer.number + 9) / 10);
    // Holds in both directions: the first producer of a biome has exactly the text "0" as its
    // lower-unit price, and no other producer may have it.
    EXPECT_EQ(producer.IsFirstOfBiome(), producer.cell_previosly == "0");
    // Numbers 10, 20, 30, 40 and 50 end a chain, so both the successor's name and the unlock count
    // must be unset.
    if (producer.number % 10 == 0) {
      EXPECT_EQ(producer.nextObject, "");
      EXPECT_EQ(producer.forOpenNext, 0);
    } else {
      EXPECT_EQ(producer.nextObject, "Card_" + std::to_string(producer.number + 1));
      EXPECT_GT(producer.forOpenNext, 0);
    }
  }
  EXPECT_EQ(content.Producer(11).Group(), "Cards_2");
  // Compares addresses: the lookup by name must give the very object that the lookup by number
  // refers to, not an equal copy.
  EXPECT_EQ(content.FindProducer("Card_50"), &content.Producer(50));
  // Names match by their exact text. "Card_07" is not read as producer 7, and a number past the
  // last producer gives null, not an exception.
  EXPECT_EQ(content.FindProducer("Card_07"), nullptr);
  EXPECT_EQ(content.FindProducer("Card_51"), nullptr);
  // The argument is the biome's number, not a position in the list. The four entries are biomes 2
  // to 5, so 5 is found and 1 throws, as biome 1 is not bought and has no entry.
  EXPECT_EQ(content.Biome(5).biome, 5);
  EXPECT_THROW(content.Biome(1), std::out_of_range);
}

TEST(ContentShipped, SecondsUnitIsFourCharactersInEveryLanguage) {
  const Content content = LoadContent(testing::ShippedDataDir());
  for (std::string_view code : kLanguageCodes) {
    const auto& table = content.texts.at(std::string(code));
    // Asserted first because the next line dereferences what find returns, which would be the end
    // iterator for an absent key.
    ASSERT_TRUE(table.contains(std::string_view(kSecondsUnitKey))) << code;
    EXPECT_EQ(CodePointCount(table.find(std::string_view(kSecondsUnitKey))->second), 4u) << code;
  }
  // The length is counted in code points, not bytes: the slash takes one byte and each of the
  // three Cyrillic letters two, yet the result equals that of the plain ASCII unit below.
  EXPECT_EQ(CodePointCount("/сек"), 4u);  // seven bytes
  EXPECT_EQ(CodePointCount("/sec"), 4u);
}

// One edit of the shipped texts that must make loading throw, with the parts the error must carry.
// An empty entry or field means the fault has none to name, as with text that is not JSON at all.
struct BrokenCase {
  const char* what;
  std::function<void(ContentSources&)> breakIt;
  const char* file;
  const char* entry;
  const char* field;
  const char* problem;  // the message's problem starts with this
};

void EditProducers(ContentSources& s, const std::function<void(json&)>& edit) { EditJson(s.producers, edit); }
// Builds an edit of one producer for the tables. The outer lambda copies number and edit because
// it is stored and run long after this call returns; the inner one may refer to them, as it runs
// before the outer one ends.
std::function<void(ContentSources&)> Producer(int number, std::function<void(json&)> edit) {
  return [=](ContentSources& s) { EditProducers(s, [&](json& d) { edit(ProducerEntry(d, number)); }); };
}

// Array indexes start at 0 but reported positions at 1: erase(6) removes Card_7, and swapping
// indexes 2 and 3 puts Card_4 where entry 3 must be Card_3. An entry goes by its name while that
// is a valid producer name, otherwise by position, as in "entry 7" for "Card_07".
const BrokenCase kBrokenCases[] = {
    {"producer missing",
     [](ContentSources& s) { EditProducers(s, [](json& d) { d["producers"].erase(6); }); },
     "data/producers.json", "Card_7", "", "missing"},
    {"producer listed twice",
     Producer(8, [](json& e) { e["name"] = "Card_7"; }),
     "data/producers.json", "Card_7", "name", "listed twice"},
    {"producers out of order",
     [](ContentSources& s) { EditProducers(s, [](json& d) { std::swap(d["producers"][2], d["producers"][3]); }); },
     "data/producers.json", "Card_4", "name", "out of order: entry 3 must be Card_3"},
    {"extra producer",
     [](ContentSources& s) { EditProducers(s, [](json& d) { d["producers"].push_back(d["producers"][0]); d["producers"].back()["name"] = "Card_51"; }); },
     "data/producers.json", "entry 51", "name", "not a producer name"},
    {"name with a leading zero",
     Producer(7, [](json& e) { e["name"] = "Card_07"; }),
     "data/producers.json", "entry 7", "name", "not a producer name"},
    {"bad suffix text",
     Producer(7, [](json& e) { e["cell_potato"] = "12x"; }),
     "data/producers.json", "Card_7", "cell_potato", "not a suffix number: \"12x\""},
    {"lower-case suffix",
     Producer(3, [](json& e) { e["countPrevioslyForOne"] = "5k"; }),
     "data/producers.json", "Card_3", "countPrevioslyForOne", "not a suffix number: \"5k\""},
    {"price written as a number",
     Producer(3, [](json& e) { e["cell_comrads"] = 5; }),
     "data/producers.json", "Card_3", "cell_comrads", "not a suffix number: 5"},
    {"free unit",
     Producer(4, [](json& e) { e["cell_comrads"] = "0"; }),
     "data/producers.json", "Card_4", "cell_comrads", "must be above zero"},
    {"negative cycle",
     Producer(5, [](json& e) { e["timeForNewObject"] = -1.5; }),
     "data/producers.json", "Card_5", "timeForNewObject", "must be above zero: -1.5"},
    {"cycle written as a text",
     Producer(5, [](json& e) { e["timeForNewObject"] = "2"; }),
     "data/producers.json", "Card_5", "timeForNewObject", "not a number"},
    {"missing field",
     Producer(12, [](json& e) { e.erase("cell_comrads"); }),
     "data/producers.json", "Card_12", "cell_comrads", "missing"},
    {"unknown field",
     Producer(3, [](json& e) { e["cell_potatoe"] = "5"; }),
     "data/producers.json", "Card_3", "cell_potatoe", "unknown field"},
    {"unknown top-level field",
     [](ContentSources& s) { EditProducers(s, [](json& d) { d["extra"] = 1; }); },
     "data/producers.json", "", "extra", "unknown field"},
    {"name missing in one language",
     Producer(20, [](json& e) { e["title"].erase("ru"); }),
     "data/producers.json", "Card_20", "title.ru", "missing"},
    {"empty name",
     Producer(20, [](json& e) { e["title"]["en"] = ""; }),
     "data/producers.json", "Card_20", "title.en", "empty"},
    {"first producer pays lower units",
     Producer(11, [](json& e) { e["cell_previosly"] = "5"; }),
     "data/producers.json", "Card_11", "cell_previosly", "must be \"0\""},
    {"zero lower-unit price not written \"0\"",
     Producer(12, [](json& e) { e["cell_previosly"] = "0.0K"; }),
     "data/producers.json", "Card_12", "cell_previosly", "write no lower-unit price as \"0\""},
    {"unlock count zero",
     Producer(9, [](json& e) { e["forOpenNext"] = 0; }),
     "data/producers.json", "Card_9", "forOpenNext", "must be above zero"},
    {"unlock count not whole",
     Producer(9, [](json& e) { e["forOpenNext"] = 2.5; }),
     "data/producers.json", "Card_9", "forOpenNext", "not a whole number"},
    {"unlock count missing",
     Producer(9, [](json& e) { e.erase("forOpenNext"); }),
     "data/producers.json", "Card_9", "forOpenNext", "missing"},
    {"last producer of a biome opening the next biome",
     Producer(10, [](json& e) { e["forOpenNext"] = 100; }),
     "data/producers.json", "Card_10", "forOpenNext", "the last producer of a biome opens no next producer"},
    {"bad JSON",
     [](ContentSources& s) { s.producers.resize(s.producers.size() / 2); },
     "data/producers.json", "", "", "not valid JSON"},
    {"key given twice",
     [](ContentSources& s) {
       // The raw text is edited here because a parsed JSON object keeps one value per key, so
       // EditJson could not write a duplicate. The new pair goes in front of the first existing
       // one, leaving both in the same object.
       const auto at = s.producers.find("\"cell_potato\"");
       s.producers.insert(at, "\"cell_potato\": \"1\", ");
     },
     "data/producers.json", "", "", "key \"cell_potato\" given twice"},
    {"biome missing",
     [](ContentSources& s) { EditJson(s.biomes, [](json& d) { d["biomes"].erase(1); }); },
     "data/biomes.json", "biome 3", "", "missing"},
    {"biome 1 listed",
     [](ContentSources& s) { EditJson(s.biomes, [](json& d) { d["biomes"][0]["biome"] = 1; }); },
     "data/biomes.json", "entry 1", "biome", "not a biome that is bought"},
    {"biome listed twice",
     [](ContentSources& s) { EditJson(s.biomes, [](json& d) { d["biomes"][2]["biome"] = 3; }); },
     "data/biomes.json", "biome 3", "biome", "listed twice"},
    {"bad biome price",
     [](ContentSources& s) { EditJson(s.biomes, [](json& d) { d["biomes"][2]["price"] = "1 T"; }); },
     "data/biomes.json", "biome 4", "price", "not a suffix number: \"1 T\""},
    {"ticker period zero",
     [](ContentSources& s) { EditJson(s.comrades, [](json& d) { d["tickerPeriod"] = 0; }); },
     "data/comrades.json", "", "tickerPeriod", "must be above zero"},
    {"unknown comrades field",
     [](ContentSources& s) { EditJson(s.comrades, [](json& d) { d["firstUpgradeCost"] = "5K"; }); },
     "data/comrades.json", "", "firstUpgradeCost", "unknown field"},
    {"localised text not a text",
     [](ContentSources& s) { EditJson(s.localisation["en"], [](json& d) { d["Localization.buy"] = 3; }); },
     "data/i18n/en.json", "Localization.buy", "", "not a text: 3"},
    {"localisation table missing",
     [](ContentSources& s) { s.localisation.erase("ru"); },
     "data/i18n/ru.json", "", "", "missing"},
};

TEST(ContentChecks, BrokenDocumentsNameFileEntryAndField) {
  for (const BrokenCase& test : kBrokenCases) {
    SCOPED_TRACE(test.what);
    // A fresh copy for each case: ShippedSources returns one shared object, and an edit made to it
    // would leak into later cases and tests.
    ContentSources sources = ShippedSources();
    test.breakIt(sources);
    try {
      LoadContentFromStrings(sources);
      // Adds a failure without returning, so the remaining cases still run.
      ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& error) {
      EXPECT_EQ(error.file(), test.file) << error.what();
      EXPECT_EQ(error.entry(), test.entry) << error.what();
      EXPECT_EQ(error.field(), test.field) << error.what();
      // Only the start is compared, so a case can leave out details that follow, such as what the
      // JSON parser adds after "not valid JSON".
      EXPECT_TRUE(error.problem().starts_with(test.problem)) << error.what();
    }
  }
}

TEST(ContentChecks, MessageReadsFileEntryFieldProblem) {
  ContentSources sources = ShippedSources();
  // Producer only builds the edit; the second pair of parentheses applies it to this copy.
  Producer(7, [](json& e) { e["cell_potato"] = "12x"; })(sources);
  try {
    LoadContentFromStrings(sources);
    FAIL() << "loaded without an error";
  } catch (const ContentError& error) {
    // Compares the whole message, which fixes the order of the four parts and the ": " between
    // them. The table test above looks at the parts separately and would not notice a change here.
    EXPECT_STREQ(error.what(), "data/producers.json: Card_7: cell_potato: not a suffix number: \"12x\"");
  }
}

TEST(ContentChecks, UnreadableFolderIsAContentError) {
  try {
    LoadContent(testing::ShippedDataDir() / "no-such-folder");
    FAIL() << "loaded without an error";
  } catch (const ContentError& error) {
    // The error names the file by its fixed content name, not by the path of the folder that was
    // tried.
    EXPECT_EQ(error.file(), "data/producers.json");
    EXPECT_TRUE(error.problem().starts_with("cannot be read")) << error.what();
  }
}

// The code must be that of a table already present, since EditJson parses the text it is given and
// an empty one would throw.
void EditTable(ContentSources& s, const char* code, const std::function<void(json&)>& edit) {
  EditJson(s.localisation[code], edit);
}

// These edits leave every document valid by itself, so loading succeeds and only the comparison
// between files finds the fault. A key that one language lacks is reported against the table
// without it, and the text in brackets names the table that has it.
const ReferenceCase kReferenceCases[] = {
    {"producer name missing in one language",
     [](ContentSources& s) { EditTable(s, "ru", [](json& d) { d.erase("Localization.Card_7"); }); },
     "data/i18n/ru.json: Localization.Card_7: missing"},
    {"producer name edited in the table only",
     [](ContentSources& s) { EditTable(s, "en", [](json& d) { d["Localization.Card_2"] = "Shoot"; }); },
     "data/i18n/en.json: Localization.Card_2: differs from title.en of Card_2 in data/producers.json "
     "(re-run tools/gen_producers.py)"},
    {"seconds unit too short",
     [](ContentSources& s) { EditTable(s, "ru", [](json& d) { d["Localization.sec"] = "/с"; }); },
     "data/i18n/ru.json: Localization.sec: must be exactly 4 characters: \"/с\""},
    {"required text missing",
     [](ContentSources& s) { EditTable(s, "en", [](json& d) { d.erase("Localization.rank"); }); },
     "data/i18n/en.json: Localization.rank: missing"},
    {"key in one language only",
     [](ContentSources& s) { EditTable(s, "en", [](json& d) { d["Localization.extra"] = "Extra"; }); },
     "data/i18n/ru.json: Localization.extra: missing (data/i18n/en.json has it)"},
};

TEST(ContentReferences, ReportsEachBrokenReference) {
  // The helper catches nothing, so an edit that made loading throw would end the test at that
  // case.
  ExpectEachReferenceReported(kReferenceCases);
}

// The rank comes from the suffix alone, not from the size of the number: "1,200" has rank 0 and
// "0.0K" rank 1. Doubled letters count on from AA = 5, so EE is 9 and KK is 15. Each further
// letter adds 26, so ten Z's give 5 + 8 * 26 + 25 = 238. One trailing space is accepted, but not
// two, and none before a suffix.
TEST(ContentSuffixNumberText, AcceptsTheNotationAndNothingElse) {
  struct Case {
    const char* text;
    int rank;  // -1: rejected
    bool zero;
  };
  const Case cases[] = {
      {"0", 0, true},           {"3", 0, false},           {"500 ", 0, false},
      {"1.5K", 1, false},       {".5M", 2, false},         {"1,200", 0, false},
      {"12,345.5AA", 5, false}, {"5EE", 9, false},         {"5KK", 15, false},
      {"0.0K", 1, true},        {"999ZZZZZZZZZZ", 238, false},
      {"", -1, false},          {" ", -1, false},          {"12x", -1, false},
      {"5k", -1, false},        {"1.5 K", -1, false},      {"-5", -1, false},
      {"+5", -1, false},        {"1e5", -1, false},        {"1.", -1, false},
      {".", -1, false},         {"1,2", -1, false},        {"1234,567", -1, false},
      {",500", -1, false},      {"5AB", -1, false},        {"5AAAAAAAAAAA", -1, false},
      {"5  ", -1, false},       {"5 K", -1, false},
      {"100000000000000000000000000000000000000", -1, false},  // 39 digits: past a float
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string("\"") + test.text + "\"");
    const auto read = ReadSuffixNumberText(test.text);
    if (test.rank < 0) {
      EXPECT_FALSE(read.has_value());
    } else {
      // Asserted because the lines below dereference the result; a wrongly rejected text therefore
      // ends the test, not just this case.
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(read->rank, test.rank);
      EXPECT_EQ(read->zero, test.zero);
      // The game's arithmetic must read an accepted text the same way.
      const numbers::SuffixNumber split = numbers::SplitSuffixNumber(test.text);
      EXPECT_EQ(split.rank, test.rank);
      EXPECT_EQ(split.mantissa == 0.0f, test.zero);
    }
  }
}

}  // namespace
}  // namespace tt::content

namespace tt::content {
namespace {

// Each fault of data/shop.json names the file, the entry and the field.
TEST(ShopContent, AFaultNamesTheFileTheEntryAndTheField) {
  struct Case {
    std::function<void(nlohmann::json&)> breakIt;
    const char* entry;
    const char* field;
  };
  // Entries are named by their own identifiers, not by index: thieves[1] is Thief_2, but
  // specials[3] is Special_3. A price band goes by its upToLevel, so the edited band is reported
  // as "10". Renaming the second OI entry to "OI_1" makes a duplicate, reported under the repeated
  // name.
  const std::vector<Case> cases = {
      {[](nlohmann::json& d) { d["thieves"][1]["price"] = 0; }, "Thief_2", "price"},
      {[](nlohmann::json& d) { d["goldChests"][0]["chest"] = "chest_9"; }, "Chest_2", "chest"},
      {[](nlohmann::json& d) { d["specials"][3]["count"] = 12; }, "Special_3", "count"},
      {[](nlohmann::json& d) { d["specials"][3]["price"] = 5; }, "Special_3", "price"},
      {[](nlohmann::json& d) { d["specials"][0]["currency"] = "money"; }, "Special_0", "currency"},
      {[](nlohmann::json& d) { d["specialPrices"][1]["upToLevel"] = 10; }, "10", "upToLevel"},
      {[](nlohmann::json& d) { d["superItems"][0]["gold"] = -1; }, "level 5", "gold"},
      {[](nlohmann::json& d) { d["oiForGold"][1]["name"] = "OI_1"; }, "OI_1", "name"},
      {[](nlohmann::json& d) { d["oiForGold"][0]["bonus"] = 1; }, "OI_1", "bonus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + c.field);
    ContentSources sources = testing::ShippedSources();
    // Only the shop text is changed, so data/shop.json is the one file an error may name.
    testing::EditJson(sources.shop, c.breakIt);
    try {
      (void)LoadContentFromStrings(sources);
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& error) {
      EXPECT_EQ(error.file(), "data/shop.json");
      EXPECT_EQ(error.entry(), c.entry);
      EXPECT_EQ(error.field(), c.field);
    }
  }
}

TEST(ShopContent, TheShippedShopReadsItsBandsAndItems) {
  const Content content = LoadContentFromStrings(testing::ShippedSources());
  // A band includes its upper level: 30 still costs 10000 and 31 starts the band at 30000. A level
  // past the last band gives 0 and does not throw.
  EXPECT_EQ(content.shop.SpecialPriceAt(30), 10000);
  EXPECT_EQ(content.shop.SpecialPriceAt(31), 30000);
  EXPECT_EQ(content.shop.SpecialPriceAt(101), 0);
  // Super items are found by exact level: level 5 has one, and level 6 gives null instead of
  // falling back to the nearest lower level.
  ASSERT_NE(content.shop.SuperItemAt(5), nullptr);
  EXPECT_EQ(content.shop.SuperItemAt(6), nullptr);
  EXPECT_EQ(content.shop.thieves.size(), 3u);
}

}  // namespace
}  // namespace tt::content

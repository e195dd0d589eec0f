// Numbers too large for any type in a content file: the start stops with the
// file, the entry and the field named, as for every other content fault, in
// each file whose readers take numbers.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/ContentError.h"
#include "content/LoadContent.h"
#include "ContentTestSources.h"

namespace tt::content {
namespace {

// One edit to one shipped text and the error it must raise. The file member is a pointer to a
// ContentSources string, so a row chooses the text to damage without code of its own; path is the
// name the error must give for that same text.
struct RangeCase {
  const char* what;
  std::string ContentSources::*file;
  const char* find;     // the first occurrence in the shipped text is replaced
  const char* replace;
  const char* path;
  // Empty where the value belongs to no entry, as with the chest factors; the error must then
  // report an empty entry too.
  const char* entry;
  const char* field;
  const char* problem;  // the message's problem starts with this
};

// A double ends near 1.8e308, so 1e400 and 0.5e999 overflow it. The unlock count is different:
// 100000000000000000000 is 1e20, which a double can hold but 64 bits cannot, as they end near
// 1.8e19. That row expects only the words "out of range", while the others also expect the number
// spelled as in the file, such as -1E+400.
const RangeCase kRangeCases[] = {
    {"chest card count", &ContentSources::chests, "\"cards\": 6", "\"cards\": 1e400",
     "data/chests.json", "chest_1", "cards", "out of range: 1e400"},
    {"chest OI range, nested", &ContentSources::chests, "\"min\": 10", "\"min\": 1e400",
     "data/chests.json", "chest_1", "oi.min", "out of range: 1e400"},
    {"chest factor, top level", &ContentSources::chests, "\"startOI_rare\": 0.5", "\"startOI_rare\": -1E+400",
     "data/chests.json", "", "factors.startOI_rare", "out of range: -1E+400"},
    {"level table entry", &ContentSources::cards, "\"oi\": [\n        0,", "\"oi\": [\n        0.5e999,",
     "data/cards.json", "", "levelTables.producer.oi", "out of range: 0.5e999"},
    {"card field", &ContentSources::cards, "\"industry\": 1", "\"industry\": 1e400",
     "data/cards.json", "Card_1", "industry", "out of range: 1e400"},
    {"producer cycle", &ContentSources::producers, "\"timeForNewObject\": 1.0", "\"timeForNewObject\": 1e400",
     "data/producers.json", "Card_1", "timeForNewObject", "out of range: 1e400"},
    {"producer unlock count beyond 64 bits", &ContentSources::producers, "\"forOpenNext\": 25",
     "\"forOpenNext\": 100000000000000000000", "data/producers.json", "Card_1", "forOpenNext", "out of range"},
    {"biome number, before its entry is named", &ContentSources::biomes, "\"biome\": 3", "\"biome\": 1e400",
     "data/biomes.json", "biomes entry 2", "biome", "out of range: 1e400"},
    {"comrades ticker", &ContentSources::comrades, "\"tickerPeriod\": 1.0", "\"tickerPeriod\": 1e400",
     "data/comrades.json", "", "tickerPeriod", "out of range: 1e400"},
    {"shop price", &ContentSources::shop, "\"price\": 60", "\"price\": 1e400",
     "data/shop.json", "Chest_2", "price", "out of range: 1e400"},
    {"super item OI, after its level", &ContentSources::shop, "\"oi\": 2000", "\"oi\": 1e400",
     "data/shop.json", "level 5", "oi", "out of range: 1e400"},
};

TEST(ContentNumbers, ANumberNoTypeHoldsNamesFileEntryAndField) {
  for (const RangeCase& test : kRangeCases) {
    SCOPED_TRACE(test.what);
    ContentSources sources = testing::ShippedSources();
    std::string& text = sources.*test.file;
    const std::size_t at = text.find(test.find);
    // Guards the replace below, which would throw std::out_of_range at npos. It also ends the
    // whole test, so later rows do not run once a shipped text has changed.
    ASSERT_NE(at, std::string::npos) << "the shipped file no longer holds " << test.find;
    // Only the matched characters are swapped, so the replacement may be longer and the rest of
    // the document stays as shipped.
    text.replace(at, std::string_view(test.find).size(), test.replace);
    try {
      (void)LoadContentFromStrings(sources);
      // Does not throw, so the loop goes on to the next row.
      ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& error) {
      EXPECT_EQ(error.file(), test.path) << error.what();
      EXPECT_EQ(error.entry(), test.entry) << error.what();
      EXPECT_EQ(error.field(), test.field) << error.what();
      EXPECT_TRUE(error.problem().starts_with(test.problem)) << error.what();
    }
  }
}

}  // namespace
}  // namespace tt::content

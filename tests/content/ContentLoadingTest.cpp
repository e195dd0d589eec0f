/*
 * Runs the stepwise loader over the shipped sources, once to the end and once for each
 * deliberately broken file. The first test sets the taken content against a one-go
 * LoadContentFromStrings of the same sources, by element counts and, for texts, table by table.
 * The second walks ContentFileNames in order and so relies on step reading the files in that same
 * order.
 */
#include "content/ContentLoading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentError.h"
#include "content/ContentTestSources.h"

namespace tt::content {
namespace {

// One step per file, counting down, and the content whole at the end: the
// same as a load in one go.
TEST(ContentLoading, ReadsOneFilePerStepToTheWholeContent) {
  ContentLoading loading(testing::ShippedSources());
  const std::size_t files = ContentFileNames().size();
  ASSERT_EQ(loading.remaining(), files);
  std::vector<std::size_t> left;
  while (loading.remaining() > 0) left.push_back(loading.step());
  // Fatal on a mismatch, because the loop below indexes left up to files.
  ASSERT_EQ(left.size(), files);
  // Each step returns how many files are still unread after it: with three files the calls would
  // give 2, 1, 0.
  for (std::size_t i = 0; i < files; ++i) EXPECT_EQ(left[i], files - 1 - i);
  EXPECT_EQ(loading.step(), 0u);

  const Content stepped = loading.take();
  const Content whole = LoadContentFromStrings(testing::ShippedSources());
  EXPECT_EQ(stepped.producers.size(), whole.producers.size());
  EXPECT_EQ(stepped.biomes.size(), whole.biomes.size());
  EXPECT_EQ(stepped.missions.missions.size(), whole.missions.missions.size());
  ASSERT_EQ(stepped.texts.size(), whole.texts.size());
  for (const auto& [code, table] : whole.texts) EXPECT_EQ(stepped.texts.at(code), table) << code;
}

// A broken file stops the load at the step that reads it, named, and only there.
TEST(ContentLoading, ABrokenFileFailsItsOwnStep) {
  struct Case {
    const char* file;
    void (*breakIt)(ContentSources&);
  };
  const Case cases[] = {
      {"data/producers.json", [](ContentSources& s) { s.producers = "{"; }},
      {"data/cards.json", [](ContentSources& s) { s.cards = "[]"; }},
      {"data/i18n/ru.json", [](ContentSources& s) { s.localisation.erase("ru"); }},
  };
  const std::vector<std::string> names = ContentFileNames();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.file);
    // A copy, since ShippedSources hands out one shared const object that later cases start from.
    ContentSources sources = testing::ShippedSources();
    test.breakIt(sources);
    ContentLoading loading(std::move(sources));
    for (const std::string& name : names) {
      if (name != test.file) {
        ASSERT_NO_THROW(loading.step()) << name;
        continue;
      }
      try {
        loading.step();
        ADD_FAILURE() << "read without an error";
      } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), test.file) << error.what();
      }
      break;
    }
  }
}

}  // namespace
}  // namespace tt::content

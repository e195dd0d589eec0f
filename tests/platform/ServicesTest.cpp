// The headless services the game and tests lean on: random draws, the
// virtual clock, localisation tables, scripted ads, the bounded records.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/headless/HeadlessServices.h"

namespace tt::testing {
namespace {

// A source that replays the given raw draws.
Random scripted(std::vector<std::uint32_t> draws) {
  // Random keeps the lambda by value, so the position sits behind a shared_ptr: a copy of the
  // source continues the same sequence instead of restarting it. The modulo wraps round at the end
  // of the list, which lets a one-entry list serve repeated draws. The list must hold at least one
  // value, as an empty one would divide by zero.
  auto at = std::make_shared<std::size_t>(0);
  return Random([draws, at]() { return draws[(*at)++ % draws.size()]; });
}

// The largest raw draw, 2^32 - 1. Cases near the top of the raw range are written as offsets from
// it.
constexpr std::uint32_t kMax = 0xFFFFFFFFu;

TEST(RandomTest, IntegerDrawsExcludeTheUpperEnd) {
  struct Case {
    int a, b;
    std::uint32_t raw;
    int expected;
  };
  // With a span of 10, 2^32 leaves a remainder of 6, so the highest six raw values are rejected
  // and kMax - 6 = 4294967289 is the largest accepted. Its last digit gives offset 9. An empty
  // span such as (5, 5) yields its own bound whatever the raw draw is.
  const Case cases[] = {
      {0, 10, 0, 0},         {0, 10, kMax - 6, 9},  // the largest raw draw that is not rejected: 9, never 10
      {5, 5, 12345, 5},      {-3, 2, 0, -3},
      {10, 0, 0, 1},         {10, 0, kMax - 6, 10},  // reversed: b excluded, a included
      {0, 1, kMax - 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<int>{c.a, c.b}));
    // The source holds this one value, so a case must not use a raw draw its span rejects: the
    // same value would come round again without end.
    Random random = scripted({c.raw});
    EXPECT_EQ(random.range(c.a, c.b), c.expected);
  }
}

TEST(RandomTest, IntegerDrawsRejectTheUnevenTopSoEveryValueIsEquallyLikely) {
  // 2^32 is not a multiple of 3: the top raw value must be drawn again.
  Random random = scripted({kMax, 4});
  // The result tells which draw was used: kMax is divisible by 3 and would give 0, while the
  // second draw gives 4 mod 3 = 1.
  EXPECT_EQ(random.range(0, 3), 1);
}

TEST(RandomTest, RealDrawsIncludeBothEnds) {
  Random low = scripted({0});
  EXPECT_EQ(low.range(0.5f, 2.0f), 0.5f);
  Random high = scripted({kMax});
  EXPECT_EQ(high.range(0.5f, 2.0f), 2.0f);
  // The second call on the same source wraps round to kMax again. The wider bounds check that
  // scaling by the span does not round past or short of the upper end.
  EXPECT_EQ(high.range(360.0f, 1440.0f), 1440.0f);
  Random middle = scripted({kMax / 2});
  EXPECT_NEAR(middle.range(0.0f, 100.0f), 50.0f, 1e-3f);
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
  // Two generators with one seed must be called in the same order, an integer and then a real each
  // time round, or their sequences would drift apart.
  Random a(42), b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int x = a.range(0, 5);
    EXPECT_EQ(x, b.range(0, 5));
    seen.insert(x);
    const float f = a.range(-10.0f, 10.0f);
    EXPECT_EQ(f, b.range(-10.0f, 10.0f));
    EXPECT_GE(f, -10.0f);
    EXPECT_LE(f, 10.0f);
  }
  // The set proves both halves of the rule: 5 was never drawn, and none of the five allowed values
  // was missed in 2000 draws.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
  // Reseeding replaces the state left by the 4000 draws above, so both start again from the same
  // point.
  a.seed(7);
  b.seed(7);
  EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}

TEST(HeadlessClockTest, FramesAndAdvanceMoveRealAndLocalTime) {
  // Half a second before the new year. The frame and the advance add 250 ms each, so the carry has
  // to run through second, minute, hour, day, month and year at once.
  HeadlessClock clock({2024, 12, 31, 23, 59, 59, 500});
  clock.beginFrame(0.25f);
  EXPECT_EQ(clock.frameTime(), 0.25f);
  clock.advance(0.25);
  EXPECT_EQ(clock.now(), (LocalDateTime{2025, 1, 1, 0, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(clock.realtimeSinceStart(), 0.5);
  // 60 frames of 16.67 ms: the sub-millisecond rests add up instead of being dropped.
  for (int i = 0; i < 60; ++i) clock.beginFrame(1.0f / 60);
  // Dropping the fraction of each frame would give 60 * 16 = 960 ms and leave the clock short of
  // the full second.
  EXPECT_EQ(clock.now(), (LocalDateTime{2025, 1, 1, 0, 0, 1, 0}));
  clock.advance(4 * 86400.0);
  EXPECT_EQ(clock.now().day, 5);
}

class LocalisationTest : public ::testing::Test {
 protected:
  HeadlessLog log;
  // Declared after the log whose address it keeps, so it is destroyed first. The folder is a
  // relative path, so reading the tables depends on the directory the tests run from.
  Localisation localisation{"data/i18n", &log};
};

TEST_F(LocalisationTest, ReadsTheShippedTablesAndSwitchesLanguage) {
  // The first log entry explains a failure to read. The empty check is needed because the message
  // is built from entries()[0].
  ASSERT_TRUE(localisation.readTables()) << (log.entries().empty() ? "" : log.entries()[0].message);
  ASSERT_TRUE(localisation.setLanguage("English"));
  const std::string english = localisation.text("Localization.rank");
  ASSERT_TRUE(localisation.setLanguage("Russian"));
  const std::string russian = localisation.text("Localization.rank");
  // A missing key reads as itself, so a text that differs from its key proves the table has an
  // entry for it.
  EXPECT_NE(english, "Localization.rank");
  EXPECT_NE(russian, "Localization.rank");
  EXPECT_NE(english, russian);
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(LocalisationTest, UnknownKeyReadsAsItselfAndIsReportedOncePerLanguage) {
  ASSERT_TRUE(localisation.addTable("English", R"({"Localization.a": "A"})"));
  ASSERT_TRUE(localisation.addTable("Russian", R"({"Localization.a": "А"})"));
  EXPECT_EQ(localisation.text("Localization.missing"), "Localization.missing");
  // The repeated read returns the same text but must add no second warning, as the count below
  // shows.
  EXPECT_EQ(localisation.text("Localization.missing"), "Localization.missing");
  EXPECT_EQ(log.countContaining("Localization.missing"), 1u);
  localisation.setLanguage("Russian");
  // The Russian value is a Cyrillic letter that looks like the Latin one in the English table. The
  // two differ as strings, so this passes only with the text of the Russian table.
  EXPECT_EQ(localisation.text("Localization.a"), "А");
  EXPECT_EQ(localisation.text("Localization.missing"), "Localization.missing");
  // The log was not cleared, so the total is one report for English plus one for Russian.
  EXPECT_EQ(log.countContaining("Localization.missing"), 2u);
  // A language without a table is refused, and the refusal must leave the current language in
  // force.
  EXPECT_FALSE(localisation.setLanguage("French"));
  EXPECT_EQ(localisation.language(), "Russian");
}

TEST_F(LocalisationTest, BrokenTablesAreRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(localisation.addTable("English", "{\"a\": ", &error));
  EXPECT_EQ(error, "not valid JSON");
  EXPECT_FALSE(localisation.addTable("English", "[1, 2]", &error));
  EXPECT_EQ(error, "not a JSON object of key → text");
  EXPECT_FALSE(localisation.addTable("English", R"({"Localization.a": 3})", &error));
  EXPECT_EQ(error, "entry \"Localization.a\": the text is not a string");
  // None of the three refused inputs may leave a table behind, not even one that was valid JSON up
  // to its bad entry.
  EXPECT_FALSE(localisation.hasTable("English"));
  // A separate object with its own folder but the same log, as readTables gives its reason there
  // and not through an error argument.
  Localisation elsewhere("no/such/folder", &log);
  EXPECT_FALSE(elsewhere.readTables());
  EXPECT_EQ(log.countContaining("no/such/folder/en.json: cannot be opened"), 1u);
}

TEST(PluralCategoryTest, EnglishAndRussianRules) {
  struct Case {
    long long n;
    std::string_view english, russian;
  };
  // Russian goes by the last digits: 1 takes one, 2 to 4 take few, and the rest many, except that
  // 11 to 14 take many. So 101 is one but 111 is many, and 22 is few but 112 is many. English
  // separates 1 from everything else.
  for (const Case& c : {Case{0, "other", "many"}, Case{1, "one", "one"}, Case{2, "other", "few"},
                        Case{4, "other", "few"}, Case{5, "other", "many"}, Case{11, "other", "many"},
                        Case{12, "other", "many"}, Case{14, "other", "many"}, Case{21, "other", "one"},
                        Case{22, "other", "few"}, Case{25, "other", "many"}, Case{30, "other", "many"},
                        Case{101, "other", "one"}, Case{111, "other", "many"}, Case{112, "other", "many"},
                        Case{1004, "other", "few"}}) {
    EXPECT_EQ(platform::PluralCategory("English", c.n), c.english) << c.n;
    EXPECT_EQ(platform::PluralCategory("Russian", c.n), c.russian) << c.n;
  }
}

TEST_F(LocalisationTest, ACountedNameTakesTheFormOfItsCountAndTheKeyItselfForOne) {
  ASSERT_TRUE(localisation.addTable("English", R"({"Localization.sprout": "Sprout",
      "Localization.sprout_other": "Sprouts"})"));
  ASSERT_TRUE(localisation.addTable("Russian", R"({"Localization.sprout": "Росток",
      "Localization.sprout_few": "Ростка", "Localization.sprout_many": "Ростков"})"));
  EXPECT_EQ(localisation.counted("Localization.sprout", 1), "Sprout");
  // The category becomes a suffix on the key: 25 is other in English, so the text comes from
  // Localization.sprout_other.
  EXPECT_EQ(localisation.counted("Localization.sprout", 25), "Sprouts");
  localisation.setLanguage("Russian");
  // The category one adds no suffix, so 21 reads the bare key just as 1 does in English.
  EXPECT_EQ(localisation.counted("Localization.sprout", 21), "Росток");
  EXPECT_EQ(localisation.counted("Localization.sprout", 3), "Ростка");
  EXPECT_EQ(localisation.counted("Localization.sprout", 30), "Ростков");
}

TEST(HeadlessAdsTest, TheTestDecidesWhenVideosLoadAndEnd) {
  HeadlessAds ads;
  std::vector<std::string> events;
  // The handlers are set before the first request, and they append to one list so that the order
  // across different events can be compared.
  ads.events.loaded = [&] { events.push_back("loaded"); };
  ads.events.failedToLoad = [&](const std::string& m) { events.push_back("failed:" + m); };
  ads.events.opening = [&] { events.push_back("opening"); };
  ads.events.started = [&] { events.push_back("started"); };
  ads.events.rewarded = [&](const AdReward& r) { events.push_back("rewarded:" + r.type); };
  ads.events.closed = [&] { events.push_back("closed"); };
  ads.start("app-id");
  ads.load();
  // A request stays pending until the test settles it with failLoad or completeLoad.
  EXPECT_FALSE(ads.isLoaded());
  ads.failLoad("no fill");
  ads.show();  // nothing to show
  ads.load();
  ads.completeLoad();
  EXPECT_TRUE(ads.isLoaded());
  ads.show();
  // Showing uses the video up, so another show needs a new load first.
  EXPECT_FALSE(ads.isLoaded());
  ads.finishShow();
  // The early show left no trace: opening appears once, after loaded. The reward comes before
  // closed, and both come from finishShow.
  EXPECT_THAT(events, ::testing::ElementsAre("failed:no fill", "loaded", "opening", "started", "rewarded:Reward",
                                             "closed"));
  // The failed request counts too, as requests are counted when made and not when they succeed.
  EXPECT_EQ(ads.loadRequests(), 2);
  EXPECT_THAT(ads.startedWith(), ::testing::ElementsAre("app-id"));
}

// A soak run requests sounds and writes warnings without end: the records
// keep the newest entries and count every one.
TEST(HeadlessRecordsTest, AudioAndLogKeepTheLastEntriesAndCountThemAll) {
  HeadlessAudio audio;
  // More than three times the limit, and not a multiple of it, so that old entries are dropped
  // many times over and the cut falls at an uneven place.
  const std::size_t plays = HeadlessAudio::kKept * 3 + 5;
  for (std::size_t i = 0; i < plays; ++i) {
    audio.play({i % 3 == 0 ? "coin" : "click", 1, false, static_cast<NodeId>(i)});
    audio.stop(static_cast<NodeId>(i));
  }
  ASSERT_EQ(audio.played().size(), HeadlessAudio::kKept);
  // The source is the index of the play, so the oldest kept entry shows exactly how many were
  // dropped before it.
  EXPECT_EQ(audio.played().front().source, plays - HeadlessAudio::kKept);
  EXPECT_EQ(audio.played().back().source, plays - 1);
  EXPECT_EQ(audio.stopped().size(), HeadlessAudio::kKept);
  EXPECT_EQ(audio.stopped().back(), plays - 1);
  EXPECT_EQ(audio.playCount(), plays);
  // Coins fall on indices 0, 3, 6 and so on, which is plays / 3 rounded up. For 7 plays that is (7
  // + 2) / 3 = 3, and the other 4 are clicks.
  EXPECT_EQ(audio.playCount("coin"), (plays + 2) / 3);
  EXPECT_EQ(audio.playCount("click"), plays - (plays + 2) / 3);
  EXPECT_EQ(audio.playCount("music"), 0u);
  audio.clear();
  EXPECT_TRUE(audio.played().empty());
  // Clearing resets the running totals as well as the kept entries.
  EXPECT_EQ(audio.playCount("coin"), 0u);

  HeadlessLog log;
  for (std::size_t i = 0; i < HeadlessLog::kKept + 10; ++i) log.warning("frame " + std::to_string(i));
  ASSERT_EQ(log.entries().size(), HeadlessLog::kKept);
  EXPECT_EQ(log.entries().front().message, "frame 10");
  // written covers dropped entries too, whereas count looks through the kept ones, which now begin
  // at frame 10.
  EXPECT_EQ(log.written(), HeadlessLog::kKept + 10);
  EXPECT_EQ(log.count("frame 9"), 0u);  // no longer kept
  EXPECT_EQ(log.count("frame 10"), 1u);
}

}  // namespace
}  // namespace tt::testing

#include "state/Migrations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "state/Keys.h"
#include "state/MemoryBackend.h"
#include "state/SavedGame.h"

namespace tt::state {
namespace {

// A table of steps of its own, to check the runner: each step leaves a trace
// of its order, and step 2 drops a key as a rename would.
std::vector<int>* trace = nullptr;
void first(StoreContents& e) {
  trace->push_back(1);
  e.strings["One"] = "1";
}
void second(StoreContents& e) {
  trace->push_back(2);
  e.strings.erase("Old");
}
void third(StoreContents& e) {
  trace->push_back(3);
  e.ints["Three"] = e.strings.count("One") ? 3 : -3;  // sees what the steps before it left
}
constexpr MigrationStep kTestSteps[] = {{1, "first", &first}, {2, "second", &second}, {3, "third", &third}};

StoreContents atVersion(int version) {
  StoreContents e;
  if (version > 0) e.ints[std::string(keys::kSaveVersion)] = version;
  e.strings["Old"] = "kept until step 2";
  return e;
}

TEST(Migrations, StepsAboveTheSavesVersionRunInOrderAndTheVersionIsRecorded) {
  struct Case {
    int from;
    std::vector<int> ran;
  };
  const Case cases[] = {{0, {1, 2, 3}}, {1, {2, 3}}, {2, {3}}, {3, {}}};
  for (const Case& c : cases) {
    std::vector<int> ran;
    trace = &ran;
    StoreContents e = atVersion(c.from);
    Result<bool> changed = migrateSave(e, kTestSteps);
    ASSERT_TRUE(changed.ok()) << changed.error();
    EXPECT_EQ(*changed, !c.ran.empty()) << "from " << c.from;
    EXPECT_EQ(ran, c.ran) << "from " << c.from;
    EXPECT_EQ(saveVersionOf(e), 3) << "from " << c.from;
    EXPECT_EQ(e.strings.count("Old"), c.from >= 2 ? 1u : 0u) << "from " << c.from;
  }
  trace = nullptr;
}

TEST(Migrations, ASaveFromANewerBuildIsRefusedUntouched) {
  std::vector<int> ran;
  trace = &ran;
  StoreContents e = atVersion(4);
  const StoreContents before = e;
  Result<bool> changed = migrateSave(e, kTestSteps);
  ASSERT_FALSE(changed.ok());
  EXPECT_EQ(changed.fault(), StoreFault::NewerVersion);
  EXPECT_NE(changed.error().find("version 4"), std::string::npos) << changed.error();
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(e == before);
  trace = nullptr;
}

// The shipped table: numbered 1, 2, 3 ... without gaps, so no save skips a step.
TEST(Migrations, TheShippedStepsAreNumberedWithoutGaps) {
  int expected = 1;
  for (const MigrationStep& step : migrationSteps()) {
    EXPECT_EQ(step.version, expected++) << step.what;
    EXPECT_NE(step.apply, nullptr) << step.what;
  }
  EXPECT_EQ(currentSaveVersion(), expected - 1);
}

// Step 1: a save from before versions keeps every entry and gains its version.
TEST(Migrations, Step1RecordsTheVersionAndChangesNothingElse) {
  StoreContents e;
  e.strings = {{"CurrentPotato_All_potato_1", "228.496AA"}, {"CurrentComrades", "362 "}, {"OpenBiom_2", "yes"}};
  e.ints = {{"LevelPlayer", 1}};
  e.floats = {{"Card_1Time", 0.6f}};
  StoreContents expected = e;
  expected.ints[std::string(keys::kSaveVersion)] = 1;
  ASSERT_TRUE(migrateSave(e, migrationSteps().first(1)).ok());
  EXPECT_TRUE(e == expected);
}

// Through the store: an upgraded save is rewritten whole at the next save, so
// keys a step dropped leave the medium too; a refused one is never written.
TEST(Migrations, TheStoreRewritesAnUpgradedSaveWholeAndNeverWritesARefusedOne) {
  std::vector<int> ran;
  trace = &ran;
  auto steps = [](StoreContents& e) { return migrateSave(e, kTestSteps); };

  MemoryMedium medium;
  medium.entries = atVersion(1);
  Result<Store> opened = Store::open(std::make_unique<MemoryBackend>(medium), steps);
  ASSERT_TRUE(opened.ok()) << opened.error();
  EXPECT_TRUE(opened->hasUnsavedChanges());
  ASSERT_TRUE(opened->save().ok());
  EXPECT_EQ(medium.entries.strings.count("Old"), 0u);
  EXPECT_EQ(medium.entries.ints.at(std::string(keys::kSaveVersion)), 3);
  EXPECT_EQ(medium.entries.ints.at("Three"), -3);

  MemoryMedium newer;
  newer.entries = atVersion(9);
  Result<Store> refused = Store::open(std::make_unique<MemoryBackend>(newer), steps);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.fault(), StoreFault::NewerVersion);
  EXPECT_EQ(newer.commits, 0);
  trace = nullptr;
}

TEST(Migrations, TheGameOpensAFreshStoreAtTheCurrentVersion) {
  MemoryMedium medium;
  Result<Store> opened = openSavedGame(std::make_unique<MemoryBackend>(medium));
  ASSERT_TRUE(opened.ok()) << opened.error();
  EXPECT_EQ(opened->getInt(keys::kSaveVersion), currentSaveVersion());
  ASSERT_TRUE(opened->save().ok());
  EXPECT_EQ(saveVersionOf(medium.entries), currentSaveVersion());
}

}  // namespace
}  // namespace tt::state

// The games kept under tests/saves open in this build and play on: counts,
// potato, comrades, currencies, levels and biomes as they were saved, the
// version recorded at the next save, and the desktop file brought up to date
// in place.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "numbers/ForConvertNumbers.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "state/Migrations.h"
#include "state/SavedGame.h"
#include "state/Snapshot.h"
#include "state/native/SqliteBackend.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;
namespace fs = std::filesystem;

const fs::path kSaves = fs::path(TUBER_SOURCE_DIR) / "tests" / "saves";

state::StoreContents fromSnapshot(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto read = state::readSnapshot(text.str());
  if (!read) throw std::runtime_error(file.string() + ": " + read.error());
  return read->contents;
}

state::StoreContents fromSqlite(const fs::path& file) {
  // A copy: opening a store may set up its file. Each fixture has its own,
  // and the journal files of an earlier copy go with it.
  const fs::path copy = fs::temp_directory_path() /
                        ("tuber-fixture-" + std::to_string(::getpid()) + "-" + file.stem().string() + ".sqlite");
  const auto removeCopy = [&] {
    for (const char* tail : {"", "-wal", "-shm"}) fs::remove(copy.string() + tail);
  };
  removeCopy();
  fs::copy_file(file, copy);
  state::StoreContents entries;
  {
    state::SqliteBackend backend(copy);
    if (auto loaded = backend.load(entries); !loaded) throw std::runtime_error(loaded.error());
  }
  removeCopy();
  return entries;
}

struct Fixture {
  const char* name;
  state::StoreContents (*load)(const fs::path&);
  const char* file;
  state::LocalDateTime now;  // shortly after the save's close time: no come-back
};

void PrintTo(const Fixture& f, std::ostream* out) { *out << f.file; }

class SavedGameFixture : public ::testing::TestWithParam<Fixture> {};

TEST_P(SavedGameFixture, OpensAndPlaysOnWithItsCountsPotatoComradesAndBiomes) {
  const Fixture& f = GetParam();
  const state::StoreContents saved = f.load(kSaves / f.file);
  ASSERT_EQ(state::saveVersionOf(saved), 0) << "saved before versions";
  auto stored = [&](const std::string& key) { return saved.strings.at(key); };

  GameHarness game({.now = f.now, .saved = saved});
  game.frames(2);
  int counted = 0;
  for (ObjectBehaviour* producer : game.manager().allObjects) {
    const std::string& name = producer->producerName();
    auto open = saved.strings.find(keys::isNowOpen(name));
    if (open == saved.strings.end() || open->second != "yes") continue;
    EXPECT_EQ(producer->countObj->text(), stored(keys::allCount(name))) << name;
    ++counted;
  }
  EXPECT_EQ(counted, 10) << "Card_1 … Card_6 and Card_11 … Card_14 hold units";
  for (int biome = 1; biome <= 2; ++biome) {
    const std::string label = "All_potato_" + std::to_string(biome);
    EXPECT_EQ(game.text(label), stored(keys::currentPotato(label))) << label;
  }
  EXPECT_EQ(game.text("All_comrades"), stored(std::string(keys::kCurrentComrades)));
  EXPECT_FALSE(game.node("Buy_biom_2").activeSelf()) << "biome 2 stays bought";
  EXPECT_TRUE(game.node("Card_11").shown() || game.node("Card_11").activeSelf());
  EXPECT_EQ(game.node("ComeBack").scale().x, 0) << "a few seconds away offer nothing";

  // Play on: a cycle run by hand delivers potato, a unit is bought, and a
  // quit keeps all of it.
  const std::string potato = game.text("All_potato_1");
  ASSERT_TRUE(game.tap("Card_1/Panel"));
  game.seconds(2);
  EXPECT_NE(game.text("All_potato_1"), potato);
  EXPECT_TRUE(ForConvertNumbers::IsMoney(game.text("All_potato_1"), potato)) << game.text("All_potato_1");
  ObjectBehaviour& card5 = *game.manager().allObjects[4];  // 13 comrades a unit: both saves can pay
  ASSERT_TRUE(card5.isReadyBuy);
  ASSERT_TRUE(game.scene().tap(*card5.button_buy));
  EXPECT_EQ(card5.countObj->text(), "45.776K");
  const std::string count = card5.countObj->text();
  const std::string potatoLeft = game.text("All_potato_1");
  const std::string comrades = game.text("All_comrades");
  const std::string card12 = game.manager().allObjects[11]->countObj->text();
  game.restart();
  game.frames(1);
  EXPECT_EQ(game.store().getInt(keys::kSaveVersion), state::currentSaveVersion());
  EXPECT_EQ(game.text("All_comrades"), comrades);
  EXPECT_EQ(game.manager().allObjects[11]->countObj->text(), card12);
  EXPECT_EQ(game.manager().allObjects[4]->countObj->text(), count);
  EXPECT_EQ(game.text("All_potato_1"), potatoLeft);
  EXPECT_EQ(game.store().getString(keys::openBiom(2)), "yes");
}

INSTANTIATE_TEST_SUITE_P(
    SavedGames, SavedGameFixture,
    ::testing::Values(Fixture{"page", &fromSnapshot, "unversioned-e911f5a.snapshot", {2024, 1, 1, 13, 21, 20, 0}},
                      Fixture{"desktop", &fromSqlite, "unversioned-e911f5a.sqlite", {2024, 1, 1, 13, 15, 40, 0}}),
    [](const ::testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });

// Games saved at 9c97b0b, with their version recorded: six ranks passed, OI
// and gold earned, biome 2 bought; the counts of owed chests had gone below
// zero there. They open with what they held, none of it taken for a value the
// game never writes, and play on.
class SavedGameFixtureV1 : public ::testing::TestWithParam<Fixture> {};

TEST_P(SavedGameFixtureV1, OpensWithItsLevelCurrenciesPotatoAndComradesAndPlaysOn) {
  const Fixture& f = GetParam();
  const state::StoreContents saved = f.load(kSaves / f.file);
  ASSERT_EQ(state::saveVersionOf(saved), 1);
  auto stored = [&](const std::string& key) { return saved.strings.at(key); };

  GameHarness game({.now = f.now, .saved = saved});
  game.frames(2);
  EXPECT_EQ(game.services().log.countContaining("never writes"), 0u) << "nothing in it needed repair";
  EXPECT_EQ(game.manager().rank.levelPlayer(), 6);
  EXPECT_EQ(game.text("All_OI"), stored(std::string(keys::kAllOI)));
  EXPECT_EQ(game.text("All_gold"), stored(std::string(keys::kAllGold)));
  EXPECT_EQ(game.text("All_OI"), "1096");
  EXPECT_EQ(game.text("All_gold"), "58");
  for (int biome = 1; biome <= 2; ++biome) {
    const std::string label = "All_potato_" + std::to_string(biome);
    EXPECT_EQ(game.text(label), stored(keys::currentPotato(label))) << label;
  }
  EXPECT_EQ(game.text("All_comrades"), stored(std::string(keys::kCurrentComrades)));
  EXPECT_EQ(game.manager().allObjects[0]->countObj->text(), stored(keys::allCount("Card_1")));
  EXPECT_FALSE(game.node("Buy_biom_2").activeSelf()) << "biome 2 stays bought";
  EXPECT_EQ(game.node("ComeBack").scale().x, 0) << "a few seconds away offer nothing";

  // Play on: a cycle run by hand delivers potato, and a quit keeps it.
  const std::string potato = game.text("All_potato_1");
  ASSERT_TRUE(game.tap("Card_1/Panel"));
  game.seconds(2);
  EXPECT_NE(game.text("All_potato_1"), potato);
  EXPECT_TRUE(ForConvertNumbers::IsMoney(game.text("All_potato_1"), potato)) << game.text("All_potato_1");
  const std::string potatoLeft = game.text("All_potato_1");
  game.restart();
  game.frames(1);
  EXPECT_EQ(game.store().getInt(keys::kSaveVersion), state::currentSaveVersion());
  EXPECT_EQ(game.text("All_potato_1"), potatoLeft);
  EXPECT_EQ(game.text("All_OI"), "1096");
  EXPECT_EQ(game.store().getInt(keys::kLevelPlayer), 6);
  EXPECT_EQ(game.store().getString(keys::openBiom(2)), "yes");
}

INSTANTIATE_TEST_SUITE_P(
    SavedGames, SavedGameFixtureV1,
    ::testing::Values(Fixture{"page", &fromSnapshot, "v1-9c97b0b.snapshot", {2024, 1, 1, 13, 20, 56, 0}},
                      Fixture{"desktop", &fromSqlite, "v1-9c97b0b.sqlite", {2024, 1, 1, 13, 15, 23, 0}}),
    [](const ::testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });

// The desktop file itself: opened by the game's own path, it gains its version
// at the first save and keeps every entry; a file from a newer build is left
// with every entry as it was.
TEST(SavedGames, TheDesktopFileIsBroughtUpToDateInPlaceAndANewerOneIsLeftAlone) {
  const fs::path copy = fs::temp_directory_path() / "tuber-fixture-upgrade.sqlite";
  fs::copy_file(kSaves / "unversioned-e911f5a.sqlite", copy, fs::copy_options::overwrite_existing);
  const state::StoreContents before = fromSqlite(kSaves / "unversioned-e911f5a.sqlite");
  {
    auto opened = state::openSavedGame(std::make_unique<state::SqliteBackend>(copy));
    ASSERT_TRUE(opened.ok()) << opened.error();
    ASSERT_TRUE(opened->save().ok());
  }
  state::StoreContents after = fromSqlite(copy);
  EXPECT_EQ(state::saveVersionOf(after), state::currentSaveVersion());
  after.ints.erase(std::string(keys::kSaveVersion));
  EXPECT_TRUE(after == before);

  {
    auto newer = state::openSavedGame(std::make_unique<state::SqliteBackend>(copy));
    ASSERT_TRUE(newer.ok()) << newer.error();
    newer->setInt(keys::kSaveVersion, state::currentSaveVersion() + 1);
    ASSERT_TRUE(newer->save().ok());
  }
  const state::StoreContents written = fromSqlite(copy);
  auto refused = state::openSavedGame(std::make_unique<state::SqliteBackend>(copy));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.fault(), state::StoreFault::NewerVersion);
  EXPECT_NE(refused.error().find("newer"), std::string::npos) << refused.error();
  EXPECT_TRUE(fromSqlite(copy) == written);
  fs::remove(copy);
}

}  // namespace
}  // namespace tt::testing

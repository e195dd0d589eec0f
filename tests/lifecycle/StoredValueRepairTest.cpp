// A saved game already on the device that holds values the game never
// writes opens with each put back to the nearest possible one, logged, and
// kept so at the next save: on the memory medium and in the desktop's file.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <limits>
#include <string>

#include <unistd.h>

#include "app/sim/SimGame.h"
#include "lifecycle/GamesManager.h"
#include "state/Keys.h"
#include "state/PossibleValues.h"
#include "state/native/SqliteBackend.h"
#include "support/GameHarness.h"

namespace tt::testing {
namespace {

namespace keys = state::keys;
namespace fs = std::filesystem;

// The clock is fixed because whether a stamp lies ahead depends on it: the close time in the year
// 9999 is ahead of this one.
const state::LocalDateTime kNow{2027, 1, 3, 18, 0, 0, 0};
// This is 9223372036854775807, the highest amount a 64-bit currency can hold.
const std::string kTop64 = std::to_string(std::numeric_limits<std::int64_t>::max());

// The damaged values of a save, keyed as the game keys them.
state::StoreContents damagedSave() {
  // The first two entries are ordinary; each later one is wrong in its own way, such as below
  // zero, too long for 64 bits, not a number, or a word in place of an amount.
  state::StoreContents saved;
  saved.strings["FirstGame"] = "yes";
  saved.strings["LearnEnd"] = "yes";
  saved.strings[std::string(keys::kAllGold)] = "-5000";
  saved.strings[std::string(keys::kAllOI)] = std::string(400, '9');
  saved.ints[std::string(keys::kLevelPlayer)] = INT_MAX;
  saved.floats[keys::time("Card_2")] = std::numeric_limits<float>::quiet_NaN();
  saved.floats[std::string(keys::kMusic)] = 1e38f;
  saved.strings[keys::previosly("Card_2")] = "Infinity";
  saved.strings[std::string(keys::kCloseTime)] = "1/1/9999 12:00:00 AM";
  return saved;
}

// Both tests share these checks, so the memory medium and the file are held to the same repairs.
// Where a nearest value exists it is taken: -5000 becomes 0 and 1e38 becomes 1. NaN and "Infinity"
// have none, so the content's value stands in.
void expectRepaired(const state::Store& store, const platform::HeadlessLog& log) {
  EXPECT_EQ(store.getString(keys::kAllGold), "0");
  EXPECT_EQ(store.getString(keys::kAllOI), kTop64);
  EXPECT_EQ(store.getInt(keys::kLevelPlayer), state::kHighestPlayerLevel);
  EXPECT_EQ(store.getFloat(keys::time("Card_2")), 1.4f) << "Card_2's cycle in the content";
  EXPECT_EQ(store.getFloat(keys::kMusic), 1.0f);
  EXPECT_EQ(store.getString(keys::previosly("Card_2")), "1") << "Card_2's yield in the content";
  // The quotes around the key keep it from matching inside a longer name, and the count of one
  // means that each repair is logged once.
  for (const char* key : {"AllGold", "AllOI", "LevelPlayer", "Card_2Time", "Music", "Card_2Previosly"})
    EXPECT_EQ(log.countContaining("\"" + std::string(key) + "\""), 1u) << key;
  EXPECT_EQ(log.countContaining("\"CloseTime\""), 0u) << "a stamp ahead is the clock rule's to answer";
}

TEST(StoredValueRepair, ASaveWithImpossibleValuesOpensRepairedAndLoggedAndKeepsTheRepair) {
  GameHarness game({.now = kNow, .saved = damagedSave()});
  game.frames(2);
  expectRepaired(game.store(), game.services().log);
  EXPECT_EQ(game.text("All_gold"), "0");
  EXPECT_EQ(game.text("All_OI"), kTop64);
  EXPECT_EQ(game.manager().rank.levelPlayer(), state::kHighestPlayerLevel);

  // The log is emptied so that the last check sees only what the second opening writes.
  game.services().log.clear();
  game.restart();
  game.frames(1);
  EXPECT_EQ(game.store().getString(keys::kAllGold), "0");
  EXPECT_EQ(game.store().getInt(keys::kLevelPlayer), state::kHighestPlayerLevel);
  EXPECT_EQ(game.services().log.countContaining("never writes"), 0u) << "nothing left to repair";
}

TEST(StoredValueRepair, TheDesktopFileIsRepairedAtOpenAndKeepsTheRepairAfterTheQuit) {
  // The process id keeps test runs side by side from sharing a file, and a leftover under the same
  // name is removed first.
  const fs::path file = fs::temp_directory_path() / ("tuber-repair-" + std::to_string(::getpid()) + ".sqlite");
  fs::remove(file);
  {
    // The damage is written through the backend itself, past the game's own opening. The block
    // ends before the game starts, so the file is closed by then.
    state::SqliteBackend backend(file);
    state::StoreContents none;
    ASSERT_TRUE(backend.load(none));
    state::ChangedKeys all;
    all.everything = true;
    ASSERT_TRUE(backend.commit(all, damagedSave()));
  }
  {
    sim::SimOptions options;
    options.saveFile = file;
    options.fast = true;
    sim::SimGame sim(options);
    // Nothing is run before this check, so the repair must already be done when the game has
    // opened.
    expectRepaired(sim.store(), sim.services().log);
    sim.quit();
  }
  // Reading through the bare backend shows what the file really holds; opening it as a game could
  // repair it again and hide a repair that was never saved.
  state::SqliteBackend reopened(file);
  state::StoreContents kept;
  ASSERT_TRUE(reopened.load(kept));
  EXPECT_EQ(kept.strings.at(std::string(keys::kAllGold)), "0");
  EXPECT_EQ(kept.strings.at(std::string(keys::kAllOI)), kTop64);
  EXPECT_EQ(kept.ints.at(std::string(keys::kLevelPlayer)), state::kHighestPlayerLevel);
  EXPECT_EQ(state::findImpossibleValue(kept, kNow), std::nullopt);
  fs::remove(file);
}

}  // namespace
}  // namespace tt::testing

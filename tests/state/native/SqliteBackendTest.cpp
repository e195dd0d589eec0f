/*
 * Runs a Store over a real SQLite file to check what reaches the disk. Each test starts with an
 * empty directory; open() makes a store on the file, and query() reads or alters the same file
 * behind that store's back. Leaving a store's scope and opening another stands for a restart.
 * Damaged files are made by writing raw bytes, and opening them must fail instead of starting an
 * empty save.
 */
#include "state/native/SqliteBackend.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "state/Store.h"

namespace tt::state {
namespace {

namespace fs = std::filesystem;

class SqliteStore : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tuber-state-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown can leave its directory behind, and an old save.db would
    // then be loaded as this test's starting state.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "save.db";
  }
  void TearDown() override { fs::remove_all(dir_); }

  Result<Store> open() { return Store::open(std::make_unique<SqliteBackend>(file_)); }

  // Runs SQL on the file through a connection of its own.
  std::string query(const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file_.string().c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    // Gives the first column of the first row as text, or "" when the statement fails, has no row
    // or yields NULL. An UPDATE therefore returns "" too, though the step has carried it out.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW &&
        sqlite3_column_text(stmt, 0))
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
  }

  void writeFile(const std::string& bytes) {
    // Binary mode keeps line ends as given, which the later byte-for-byte comparison depends on.
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(SqliteStore, SavedValuesComeBackAfterReopeningAndUnsavedOnesDoNot) {
  {
    Result<Store> store = open();
    ASSERT_TRUE(store.ok()) << store.error();
    store->setInt("LevelPlayer", 4);
    store->setInt("Card_1", -9);
    // One third has no short decimal form, so the exact comparison after reopening shows that no
    // digits were lost.
    store->setFloat("Card_1", 1.0f / 3.0f);
    store->setFloat("Sound", std::numeric_limits<float>::quiet_NaN());
    store->setString("Card_1", "");
    // The explicit length 4 keeps the zero byte inside the key; as a C string it would end at "k".
    // The byte FF is never valid UTF-8, so the value must be kept as raw bytes.
    store->setString(std::string("k\0ey", 4), "\xD0\x9A\n\t\\ \xFF");
    ASSERT_TRUE(store->save().ok());
    store->setInt("LevelPlayer", 5);   // a crash before the next save:
    store->setString("CloseTime", "x");  // the store is dropped unsaved
  }
  Result<Store> again = open();
  ASSERT_TRUE(again.ok()) << again.error();
  EXPECT_EQ(again->getInt("LevelPlayer"), 4);
  EXPECT_EQ(again->getInt("Card_1"), -9);
  EXPECT_EQ(again->getFloat("Card_1"), 1.0f / 3.0f);
  EXPECT_TRUE(std::isnan(again->getFloat("Sound")));
  EXPECT_TRUE(again->hasString("Card_1"));
  EXPECT_EQ(again->getString("Card_1", "x1"), "");
  EXPECT_EQ(again->getString(std::string("k\0ey", 4)), "\xD0\x9A\n\t\\ \xFF");
  EXPECT_FALSE(again->hasString("CloseTime"));
  // Two ints, two floats and two strings; a seventh entry would mean the unsaved CloseTime got
  // through.
  EXPECT_EQ(again->contents().size(), 6u);
}

TEST_F(SqliteStore, JournalIsWalAndEachSaveWritesOnlyChangedEntries) {
  Result<Store> store = open();
  ASSERT_TRUE(store.ok()) << store.error();
  store->setInt("a", 1);
  store->setInt("b", 2);
  ASSERT_TRUE(store->save().ok());
  // WAL mode is recorded in the database file, so a second connection can see it.
  EXPECT_EQ(query("PRAGMA journal_mode"), "wal");

  // Someone else changes b; our next save touches a alone and keeps it.
  query("UPDATE entries SET value = 20 WHERE key = 'b'");
  store->setInt("a", 10);
  ASSERT_TRUE(store->save().ok());
  EXPECT_EQ(query("SELECT value FROM entries WHERE key = 'a'"), "10");
  // The store still holds 2 for b. A save that wrote all entries would put that back over the 20.
  EXPECT_EQ(query("SELECT value FROM entries WHERE key = 'b'"), "20");
}

TEST_F(SqliteStore, DamagedOrForeignFilesFailToOpenAndAreLeftAsTheyWere) {
  struct Case {
    const char* why;
    std::string bytes;
  };
  // The first two lack SQLite's opening text. The third has those 16 bytes, but the other 84 of
  // the 100-byte header are zero.
  const Case cases[] = {
      {"garbage", std::string(8192, '\x5A')},
      {"text", "LevelPlayer=3\n"},
      {"cut database header", std::string("SQLite format 3\0", 16) + std::string(84, '\0')},
  };
  for (const Case& c : cases) {
    writeFile(c.bytes);
    Result<Store> store = open();
    ASSERT_FALSE(store.ok()) << c.why;
    EXPECT_NE(store.error().find(file_.string()), std::string::npos) << store.error();
    std::ifstream in(file_, std::ios::binary);
    // Comparing the bytes shows that the failed open wrote nothing, so the player's file is still
    // there to examine or recover.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes) << c.why;
  }

  // The junk must go first, or query() could not create a database at this path. What follows is a
  // sound SQLite file with the wrong tables.
  fs::remove(file_);
  query("CREATE TABLE notes(text)");  // another program's database
  EXPECT_FALSE(open().ok());
}

TEST_F(SqliteStore, DamagedPagesFailTheIntegrityCheck) {
  {
    Result<Store> store = open();
    ASSERT_TRUE(store.ok()) << store.error();
    // 2000 values of 40 bytes are 80,000 bytes before keys, enough to spread over many pages.
    for (int i = 0; i < 2000; ++i) store->setString("key " + std::to_string(i), std::string(40, 'v'));
    ASSERT_TRUE(store->save().ok());
  }
  // Saved pages can still sit in the WAL file. This moves them into the main file and empties the
  // log, so no intact copy there can hide the damage.
  query("PRAGMA wal_checkpoint(TRUNCATE)");
  // Makes sure the junk, which ends at byte 8192 + 100 + 600 = 8892, overwrites existing pages and
  // does not extend the file.
  ASSERT_GT(fs::file_size(file_), 16384u);
  {
    std::fstream f(file_, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(8192 + 100);  // inside a b-tree page, past the file header
    const std::string junk(600, '\xEE');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  Result<Store> damaged = open();
  ASSERT_FALSE(damaged.ok());
  // The file header is intact, so the error has to come from checking the pages themselves.
  EXPECT_NE(damaged.error().find("integrity"), std::string::npos) << damaged.error();
}

// A save brought up to date as a whole is written as a whole: a key an
// upgrade dropped leaves the file too, in the same transaction.
TEST_F(SqliteStore, AnUpgradedStoreIsRewrittenWholeAtItsFirstSave) {
  {
    Result<Store> first = open();
    ASSERT_TRUE(first.ok()) << first.error();
    first->setString("Old", "renamed by the upgrade");
    first->setInt("Kept", 3);
    first->setFloat("Rate", 0.25f);
    ASSERT_TRUE(first->save().ok());
  }
  {
    // The upgrade edits the loaded contents in place and returns true. No set call follows, so the
    // save below has work to do only because of that result.
    Result<Store> upgraded = Store::open(std::make_unique<SqliteBackend>(file_), [](StoreContents& e) -> Result<bool> {
      e.strings["New"] = e.strings.at("Old");
      e.strings.erase("Old");
      return true;
    });
    ASSERT_TRUE(upgraded.ok()) << upgraded.error();
    ASSERT_TRUE(upgraded->save().ok());
  }
  Result<Store> reopened = open();
  ASSERT_TRUE(reopened.ok()) << reopened.error();
  EXPECT_FALSE(reopened->hasString("Old"));
  EXPECT_EQ(reopened->getString("New"), "renamed by the upgrade");
  EXPECT_EQ(reopened->getInt("Kept"), 3);
  EXPECT_EQ(reopened->getFloat("Rate"), 0.25f);
  // New, Kept and Rate make 3 rows; 4 would mean the row for Old stayed in the file.
  EXPECT_EQ(query("SELECT count(*) FROM entries"), "3");
}

}  // namespace
}  // namespace tt::state

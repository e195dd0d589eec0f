/*
 * Checks how a store opens from several candidate snapshot texts and hands new ones to a writer
 * callback. Each test builds candidates with writeSnapshot, opens a Store over a SnapshotBackend
 * and looks at what was restored, refused or written. Page stands in for the medium: it collects
 * written texts and can be told to refuse them. The generation number in a snapshot, not its place
 * among the candidates, decides which one is newest.
 */
#include "state/SnapshotBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "state/Crc32.h"
#include "state/Snapshot.h"
#include "state/Store.h"

namespace tt::state {
namespace {

StoreContents withLevel(int level) {
  StoreContents c;
  c.ints = {{"LevelPlayer", level}};
  return c;
}

// The writer captures this, so a Page must stay in place and outlive the store that writes to it;
// the tests declare it first for that reason.
struct Page {
  std::vector<std::string> written;
  // While set, the writer keeps nothing and returns false, which the store must treat as a failed
  // save.
  bool full = false;
  SnapshotBackend::Writer writer() {
    return [this](std::string_view text) {
      if (full) return false;
      written.emplace_back(text);
      return true;
    };
  }
};

TEST(SnapshotBackend, NewestCleanSnapshotWinsAndDamagedOnesAreReported) {
  const std::string older = writeSnapshot(withLevel(2), 7);
  const std::string newer = writeSnapshot(withLevel(3), 8);
  // Thirty bytes cover the 21 of the two header lines and end inside the key, at "LevelPl", so the
  // entry is incomplete and the end line is gone.
  const std::string cutNewest = writeSnapshot(withLevel(4), 9).substr(0, 30);

  struct Case {
    std::vector<std::string> candidates;
    int level;
    std::size_t problems;
  };
  // Both orders of the same pair give level 3, so position does not matter. An empty candidate
  // means nothing was saved there and is not counted as a problem.
  const Case cases[] = {
      {{older, newer}, 3, 0},
      {{newer, older}, 3, 0},
      {{cutNewest, older}, 2, 1},  // the last save was cut: the backup wins
      {{older, cutNewest, newer}, 3, 1},
      {{"", older}, 2, 0},
  };
  for (const Case& c : cases) {
    Page page;
    auto backend = std::make_unique<SnapshotBackend>(c.candidates, page.writer());
    // Taken before the move: the unique_ptr gives up ownership, but the backend stays at its
    // address, so the reference still works afterwards.
    SnapshotBackend& view = *backend;
    Result<Store> store = Store::open(std::move(backend));
    ASSERT_TRUE(store.ok()) << store.error();
    EXPECT_EQ(store->getInt("LevelPlayer"), c.level);
    EXPECT_EQ(view.problems().size(), c.problems);
    // restored() is an index into the candidates as they were passed in, for example 2 for {older,
    // cutNewest, newer}.
    EXPECT_EQ(c.candidates[static_cast<std::size_t>(view.restored())], c.level == 3 ? newer : older);
  }
}

TEST(SnapshotBackend, NothingSavedStartsEmptyButOnlyDamagedSnapshotsFailToOpen) {
  Page page;
  Result<Store> fresh = Store::open(std::make_unique<SnapshotBackend>(std::vector<std::string>{"", ""}, page.writer()));
  ASSERT_TRUE(fresh.ok());
  EXPECT_TRUE(fresh->contents().empty());

  // The text stops inside its second line. With no readable candidate beside it, opening must fail
  // instead of passing for a new, empty game.
  Result<Store> damaged =
      Store::open(std::make_unique<SnapshotBackend>(std::vector<std::string>{"tuber-store 1\nsave"}, page.writer()));
  EXPECT_FALSE(damaged.ok());
  EXPECT_TRUE(page.written.empty());
}

// Starting from generation 7, the two saves with changes write 8 and 9; the save between them has
// nothing to write and uses up no number.
TEST(SnapshotBackend, EachSaveHandsOverOneWholeSnapshotOneGenerationNewer) {
  Page page;
  Result<Store> opened = Store::open(
      std::make_unique<SnapshotBackend>(std::vector<std::string>{writeSnapshot(withLevel(2), 7)}, page.writer()));
  ASSERT_TRUE(opened.ok());
  Store store = std::move(opened).value();

  store.setString("AllOI", "5");
  ASSERT_TRUE(store.save().ok());
  ASSERT_TRUE(store.save().ok());  // nothing new: nothing written
  store.setInt("LevelPlayer", 3);
  ASSERT_TRUE(store.save().ok());
  ASSERT_EQ(page.written.size(), 2u);

  Result<Snapshot> last = readSnapshot(page.written.back());
  ASSERT_TRUE(last.ok()) << last.error();
  EXPECT_EQ(last->generation, 9u);
  // The last change touched only LevelPlayer, yet AllOI must be in the text too: a snapshot holds
  // the full contents, not a difference.
  EXPECT_TRUE(last->contents == store.contents());

  page.full = true;
  store.setString("AllOI", "6");
  // A refused write leaves the changes marked as unsaved, so the next save tries again. It gets
  // generation 10, the number right after the last one that was written.
  EXPECT_FALSE(store.save().ok());
  EXPECT_TRUE(store.hasUnsavedChanges());
  page.full = false;
  ASSERT_TRUE(store.save().ok());
  EXPECT_EQ(readSnapshot(page.written.back())->generation, 10u);
}

// Regression: a snapshot numbered with the largest generation made the next
// save 0, which lost to the older backup, so a tab that died after one save
// came back to the state before it.
TEST(SnapshotBackend, TheSaveAfterTheLargestGenerationStillWinsOverItsBackup) {
  // The largest 64-bit value; adding one in unsigned arithmetic wraps to 0.
  constexpr std::uint64_t kMax = ~std::uint64_t{0};
  const std::vector<std::string> slots = {writeSnapshot(withLevel(2), kMax - 1), writeSnapshot(withLevel(3), kMax)};
  Page page;
  auto backend = std::make_unique<SnapshotBackend>(slots, page.writer());
  SnapshotBackend& view = *backend;
  Result<Store> opened = Store::open(std::move(backend));
  ASSERT_TRUE(opened.ok()) << opened.error();
  // kMax beats kMax - 1, so slot 1 is restored and slot 0 is the older one.
  EXPECT_EQ(view.restored(), 1);
  opened->setInt("LevelPlayer", 4);
  ASSERT_TRUE(opened->save().ok());
  ASSERT_EQ(page.written.size(), 1u);

  // The page wrote it over the older slot; the next start must pick it.
  auto reopened = std::make_unique<SnapshotBackend>(std::vector<std::string>{page.written[0], slots[1]}, page.writer());
  SnapshotBackend& second = *reopened;
  Result<Store> again = Store::open(std::move(reopened));
  ASSERT_TRUE(again.ok()) << again.error();
  // Slot 1 still holds generation kMax, so slot 0 wins only if the new number counts as later.
  EXPECT_EQ(second.restored(), 0);
  EXPECT_EQ(again->getInt("LevelPlayer"), 4);
}

// Unlike a cut newest snapshot, a newer format does not fall back to the readable one of
// generation 11: the open fails, so no save can replace the newer data.
TEST(SnapshotBackend, ASnapshotOfALaterFormatIsRefusedAsNewerAndNothingIsWritten) {
  std::string later = writeSnapshot(withLevel(9), 12);
  later.replace(0, std::string_view("tuber-store 1").size(), "tuber-store 2");
  // The check sum covers all that stands before the end line, so the old end line goes first and
  // the sum is taken over the changed header. The 1 is the entry count.
  later = later.substr(0, later.rfind("end "));
  later += fmt::format("end 1 {:08x}\n", crc32(later));
  Page page;
  Result<Store> opened =
      Store::open(std::make_unique<SnapshotBackend>(std::vector<std::string>{writeSnapshot(withLevel(2), 11), later},
                                                    page.writer()));
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.fault(), StoreFault::NewerVersion);
  EXPECT_TRUE(page.written.empty());
}

}  // namespace
}  // namespace tt::state

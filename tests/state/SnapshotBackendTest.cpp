#include "state/SnapshotBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "state/Snapshot.h"
#include "state/Store.h"

namespace tt::state {
namespace {

StoreContents withLevel(int level) {
  StoreContents c;
  c.ints = {{"LevelPlayer", level}};
  return c;
}

struct Page {
  std::vector<std::string> written;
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
  const std::string cutNewest = writeSnapshot(withLevel(4), 9).substr(0, 30);

  struct Case {
    std::vector<std::string> candidates;
    int level;
    std::size_t problems;
  };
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
    SnapshotBackend& view = *backend;
    Result<Store> store = Store::open(std::move(backend));
    ASSERT_TRUE(store.ok()) << store.error();
    EXPECT_EQ(store->getInt("LevelPlayer"), c.level);
    EXPECT_EQ(view.problems().size(), c.problems);
  }
}

TEST(SnapshotBackend, NothingSavedStartsEmptyButOnlyDamagedSnapshotsFailToOpen) {
  Page page;
  Result<Store> fresh = Store::open(std::make_unique<SnapshotBackend>(std::vector<std::string>{"", ""}, page.writer()));
  ASSERT_TRUE(fresh.ok());
  EXPECT_TRUE(fresh->contents().empty());

  Result<Store> damaged =
      Store::open(std::make_unique<SnapshotBackend>(std::vector<std::string>{"tuber-store 1\nsave"}, page.writer()));
  EXPECT_FALSE(damaged.ok());
  EXPECT_TRUE(page.written.empty());
}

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
  EXPECT_TRUE(last->contents == store.contents());

  page.full = true;
  store.setString("AllOI", "6");
  EXPECT_FALSE(store.save().ok());
  EXPECT_TRUE(store.hasUnsavedChanges());
  page.full = false;
  ASSERT_TRUE(store.save().ok());
  EXPECT_EQ(readSnapshot(page.written.back())->generation, 10u);
}

}  // namespace
}  // namespace tt::state

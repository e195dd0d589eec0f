#include "state/Store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "state/Flags.h"
#include "state/MemoryBackend.h"
#include "state/StoreWatch.h"

namespace tt::state {
namespace {

Store openOn(MemoryMedium& medium) {
  Result<Store> store = Store::open(std::make_unique<MemoryBackend>(medium));
  EXPECT_TRUE(store.ok()) << store.error();
  return std::move(store).value();
}

TEST(Store, MissingKeysReadAsDefaults) {
  Store store;
  EXPECT_EQ(store.getInt("LevelPlayer"), 0);
  EXPECT_EQ(store.getInt("LevelPlayer", 1), 1);
  EXPECT_EQ(store.getFloat("Music"), 0.0f);
  EXPECT_EQ(store.getString("Card_1_allCount"), "");
  EXPECT_EQ(store.getString("Card_1_discount", "x1"), "x1");
  EXPECT_EQ(store.viewString("Card_1_discount", "x1"), "x1");
  EXPECT_FALSE(store.hasInt("LevelPlayer") || store.hasFloat("Music") || store.hasString("Card_1_allCount"));
}

// Presence decides, not the value: a key set to 0 or "" counts as written, so the defaults 1 and
// "x1" are not used.
TEST(Store, StoredValuesWinOverDefaultsEvenWhenZeroOrEmpty) {
  Store store;
  store.setInt("LevelPlayer", 0);
  store.setString("SpeedObject", "");
  EXPECT_EQ(store.getInt("LevelPlayer", 1), 0);
  EXPECT_EQ(store.getString("SpeedObject", "x1"), "");
}

TEST(Store, KindsLiveApartUnderOneKey) {
  Store store;
  store.setInt("Card_1", 7);
  store.setFloat("Card_1", 2.5f);
  store.setString("Card_1", "yes");
  EXPECT_EQ(store.getInt("Card_1"), 7);
  EXPECT_EQ(store.getFloat("Card_1"), 2.5f);
  EXPECT_EQ(store.getString("Card_1"), "yes");
  // Overwriting the int must leave the float and string of the same name alone. size() counts one
  // entry per kind and key, hence 3 for this single key.
  store.setInt("Card_1", 8);
  EXPECT_EQ(store.getFloat("Card_1"), 2.5f);
  EXPECT_EQ(store.getString("Card_1"), "yes");
  EXPECT_EQ(store.contents().size(), 3u);
}

// Flag texts match exactly. "yes" is set; a single blank or a key never written is unset text;
// "no" is neither of the two. "Yes" does not pass for "yes", nor two blanks for one.
TEST(Store, BlankFlagIsNotSet) {
  Store store;
  store.setString("LearnEnd", " ");
  store.setString("Card_1_isOpen", "yes");
  store.setString("Card_2_isOpen", "no");
  store.setString("Card_3_isOpen", "Yes");
  EXPECT_FALSE(isSet(store.viewString("LearnEnd")));
  EXPECT_TRUE(isUnsetText(store.viewString("LearnEnd")));
  EXPECT_TRUE(isUnsetText(store.viewString("never written")));
  EXPECT_TRUE(isSet(store.viewString("Card_1_isOpen")));
  EXPECT_FALSE(isSet(store.viewString("Card_2_isOpen")));
  EXPECT_FALSE(isUnsetText(store.viewString("Card_2_isOpen")));
  EXPECT_FALSE(isSet(store.viewString("Card_3_isOpen")));
  EXPECT_FALSE(isUnsetText("  "));
}

TEST(Store, SaveWritesOnlyWhatChangedAndARestartReadsItBack) {
  MemoryMedium medium;
  {
    Store store = openOn(medium);
    store.setInt("LevelPlayer", 3);
    store.setFloat("Card_1Time", 0.75f);
    store.setString("AllOI", "120");
    store.setString("AllOI", "125");
    EXPECT_TRUE(store.hasUnsavedChanges());
    ASSERT_TRUE(store.save().ok());
    EXPECT_FALSE(store.hasUnsavedChanges());
    // One save is one commit however many keys changed: the four writes above, to three keys,
    // count as 1.
    EXPECT_EQ(medium.commits, 1);

    // Rewriting the same values (as every pause does) is nothing to save.
    store.setInt("LevelPlayer", 3);
    store.setString("AllOI", "125");
    EXPECT_FALSE(store.hasUnsavedChanges());
    ASSERT_TRUE(store.save().ok());
    EXPECT_EQ(medium.commits, 1);

    store.setString("CloseTime", "12/17/2024 3:57:00 PM");  // dropped without save
  }
  // The first store is gone and its destructor saved nothing, so this one sees just what the
  // single commit wrote.
  Store again = openOn(medium);
  EXPECT_EQ(again.getInt("LevelPlayer"), 3);
  EXPECT_EQ(again.getFloat("Card_1Time"), 0.75f);
  EXPECT_EQ(again.getString("AllOI"), "125");
  EXPECT_FALSE(again.hasString("CloseTime"));
}

TEST(Store, FailedSaveKeepsTheWritesForTheNextSave) {
  MemoryMedium medium;
  Store store = openOn(medium);
  store.setInt("CurStep", 2);
  medium.failCommits = true;
  // A failed commit must change neither side: the medium stays empty, and the store keeps both the
  // value and its mark as unsaved.
  Status failed = store.save();
  EXPECT_FALSE(failed.ok());
  EXPECT_FALSE(failed.error().empty());
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_EQ(store.getInt("CurStep"), 2);
  EXPECT_TRUE(medium.entries.empty());

  medium.failCommits = false;
  // No set call is repeated here; the write left pending by the failed save is what goes through.
  ASSERT_TRUE(store.save().ok());
  EXPECT_EQ(medium.entries.ints.at("CurStep"), 2);
}

TEST(Store, FloatChangeIsSeenBitForBit) {
  MemoryMedium medium;
  Store store = openOn(medium);
  store.setFloat("Music", 0.0f);
  ASSERT_TRUE(store.save().ok());
  store.setFloat("Music", -0.0f);  // == 0.0f, yet a different value to keep
  EXPECT_TRUE(store.hasUnsavedChanges());
  store.setFloat("Sound", std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(store.save().ok());
  store.setFloat("Sound", std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(store.hasUnsavedChanges());  // NaN != NaN must not mean "changed" forever
  // Checks the sign itself, because an equality test against -0.0f would also pass if the medium
  // held 0.0f.
  EXPECT_TRUE(std::signbit(medium.entries.floats.at("Music")));
}

// A reader that keeps what it read until the store changes must see every
// write that changes a value, of any kind, and a store replaced under it.
TEST(Store, AWatchSeesEveryChangingWriteAndAReplacedStore) {
  Store store;
  StoreWatch watch;
  EXPECT_TRUE(watch.Changed(store)) << "the first look";
  EXPECT_FALSE(watch.Changed(store));
  store.setString("Chest_free", "yes");
  EXPECT_TRUE(watch.Changed(store));
  store.setString("Chest_free", "yes");
  store.setInt("PowerAds", 0);
  EXPECT_TRUE(watch.Changed(store)) << "a new key, even at its default";
  store.setInt("PowerAds", 0);
  EXPECT_FALSE(watch.Changed(store)) << "writes that change nothing";
  store.setFloat("Music", 0.5f);
  EXPECT_TRUE(watch.Changed(store));
  store.setFloat("Music", -0.0f);
  store.setFloat("Music", 0.0f);
  EXPECT_TRUE(watch.Changed(store)) << "changed and changed back";

  // Another store written as often: its own count alone would not tell.
  Store other;
  while (other.revision() < store.revision()) other.setInt("LevelPlayer", other.getInt("LevelPlayer") + 1);
  store = std::move(other);
  EXPECT_TRUE(watch.Changed(store)) << "the store was replaced";
  EXPECT_EQ(store.getString("Chest_free"), "");
}

TEST(Store, OpenFailsWhenTheBackendCannotLoad) {
  struct Broken final : StoreBackend {
    Status load(StoreContents&) override { return StoreError{"disk on fire"}; }
    // Answers success so that load() is the one source of failure, and its text must come out of
    // Store::open unchanged.
    Status commit(const ChangedKeys&, const StoreContents&) override { return {}; }
  };
  Result<Store> store = Store::open(std::make_unique<Broken>());
  ASSERT_FALSE(store.ok());
  EXPECT_EQ(store.error(), "disk on fire");
}

}  // namespace
}  // namespace tt::state

namespace tt::state {
namespace {

// A remembering key reads and writes what a text key does, across the events
// that move or drop the places it remembers: a key added later, a save, the
// whole store replaced.
TEST(StoreKey, AgreesWithTextKeysAcrossAddsSavesAndReplacement) {
  MemoryMedium medium;
  Store store = openOn(medium);
  const StoreKey count("AllCount_Card_1");
  const StoreKey level("LevelPlayer");

  EXPECT_EQ(store.viewString(count, "0"), "0");  // missing, remembered as missing
  store.setString("AllCount_Card_1", "5K");         // the key is added behind its back
  EXPECT_EQ(store.viewString(count), "5K");
  store.setString(count, "6K");
  EXPECT_EQ(store.getString("AllCount_Card_1"), "6K");
  store.setInt(level, 4);  // a write through a missing key adds it
  EXPECT_EQ(store.getInt("LevelPlayer"), 4);
  ASSERT_TRUE(store.save().ok());
  EXPECT_EQ(medium.entries.strings.at("AllCount_Card_1"), "6K");

  // After a save, a write through the remembered place is saved again, and
  // readers that keep what they read until the next change see it.
  const std::uint64_t before = store.revision();
  store.setString(count, "7K");
  EXPECT_GT(store.revision(), before);
  store.setString(count, "7K");
  EXPECT_TRUE(store.hasUnsavedChanges());
  ASSERT_TRUE(store.save().ok());
  EXPECT_EQ(medium.entries.strings.at("AllCount_Card_1"), "7K");
  store.setString(count, "7K");
  EXPECT_FALSE(store.hasUnsavedChanges());

  // Another store under the same key object: its own values, not the old places.
  MemoryMedium other;
  other.entries.strings["AllCount_Card_1"] = "1M";
  store = openOn(other);
  EXPECT_EQ(store.viewString(count), "1M");
  EXPECT_EQ(store.getInt(level, -1), -1);
  store.setString(count, "2M");
  ASSERT_TRUE(store.save().ok());
  EXPECT_EQ(other.entries.strings.at("AllCount_Card_1"), "2M");
}

}  // namespace
}  // namespace tt::state

// A snapshot the player imports: what may replace the saved game and what is
// refused, and how.

#include "state/SnapshotImport.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "state/Crc32.h"
#include "state/Keys.h"
#include "state/Migrations.h"
#include "state/Snapshot.h"

namespace tt::state {
namespace {

// Writes three entries, a number the hand-made trailer below relies on. Version 0 is stored as an
// entry with the value 0, not left out.
std::string snapshotWithVersion(int version) {
  StoreContents contents;
  contents.ints[std::string(keys::kLevelPlayer)] = 7;
  contents.ints[std::string(keys::kSaveVersion)] = version;
  contents.strings["All_potato_1"] = "12K";
  return writeSnapshot(contents, 5);
}

// Each refused text is damaged in one respect, so the fault that comes back shows which check
// caught it.
TEST(SnapshotImport, AcceptsWhatThisBuildOpensAndRefusesTheRest) {
  const std::string good = snapshotWithVersion(currentSaveVersion());
  std::string flipped = good;
  // Turns "12K" into "92K": same length and still a plausible quantity, so the checksum is what
  // gives it away.
  flipped[flipped.find("12K")] = '9';  // the CRC no longer matches
  std::string newerFormat = good;
  newerFormat.replace(0, std::string_view("tuber-store 1").size(), "tuber-store 2");
  // Drops the old trailer and writes a new one whose CRC covers the changed header. With the old
  // CRC left in place, the text would also be damaged, and the case could no longer tell a newer
  // format from a broken one. The 3 equals the number of entries the helper writes.
  newerFormat = newerFormat.substr(0, newerFormat.rfind("end "));
  newerFormat += fmt::format("end 3 {:08x}\n", crc32(newerFormat));
  struct Case {
    const char* what;
    std::string text;
    std::optional<StoreFault> refused;  // nullopt: accepted
  };
  const Case cases[] = {
      {"this build's keys", good, std::nullopt},
      {"keys from before versions", snapshotWithVersion(0), std::nullopt},
      {"newer keys", snapshotWithVersion(currentSaveVersion() + 1), StoreFault::NewerVersion},
      {"newer format", newerFormat, StoreFault::NewerVersion},
      {"a changed byte", flipped, StoreFault::Unreadable},
      {"cut short", good.substr(0, good.size() / 2), StoreFault::Unreadable},
      {"empty", "", StoreFault::Unreadable},
      {"garbage", "{\"level\": 7}", StoreFault::Unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The snapshots hold no time stamps, so the date passed here does not affect the outcome.
    const Status status = checkImportedSnapshot(c.text, LocalDateTime{2024, 1, 1, 12, 0, 0});
    EXPECT_EQ(status.ok(), !c.refused.has_value()) << status.error();
    // The expectation above does not stop the test, so this keeps fault() from being read on a
    // status that turned out ok.
    if (c.refused && !status.ok()) {
      EXPECT_EQ(status.fault(), *c.refused);
      EXPECT_FALSE(status.error().empty());
    }
  }
}

// The damage is done before writeSnapshot, so the checksum fits and the version is current: only
// the check of the values is left to refuse the text.
TEST(SnapshotImport, RefusesAValueTheGameNeverWritesAndNamesItsKey) {
  const LocalDateTime now{2027, 1, 3, 18, 0, 0};
  struct Case {
    const char* key;
    void (*damage)(StoreContents&);
  };
  // CloseTime is refused here, although repairing a save on the device leaves such a stamp alone.
  const Case cases[] = {
      {"AllGold", [](StoreContents& c) { c.strings["AllGold"] = "-5000"; }},
      {"AllOI", [](StoreContents& c) { c.strings["AllOI"] = std::string(400, '7'); }},
      {"LevelPlayer", [](StoreContents& c) { c.ints["LevelPlayer"] = 5'000'000; }},
      {"Card_2Time", [](StoreContents& c) { c.floats["Card_2Time"] = std::numeric_limits<float>::quiet_NaN(); }},
      {"CloseTime", [](StoreContents& c) { c.strings["CloseTime"] = "1/1/9999 12:00:00 AM"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Starts from possible values, which the damage overwrites or adds to, so the named key is the
    // only bad one.
    StoreContents contents;
    contents.ints[std::string(keys::kSaveVersion)] = currentSaveVersion();
    contents.strings["AllGold"] = "250";
    contents.ints["LevelPlayer"] = 12;
    c.damage(contents);
    std::optional<ImpossibleValue> impossible;
    const Status status = checkImportedSnapshot(writeSnapshot(contents, 3), now, &impossible);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.fault(), StoreFault::ImpossibleValue);
    EXPECT_NE(status.error().find(c.key), std::string::npos) << status.error();
    // The caller gets the key in two forms, inside the error text and as a value of its own, and
    // both must name the damaged entry.
    ASSERT_TRUE(impossible.has_value());
    EXPECT_EQ(impossible->key, c.key);
  }
}

}  // namespace
}  // namespace tt::state

// A snapshot the player imports: what may replace the saved game and what is
// refused, and how.

#include "state/SnapshotImport.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "state/Crc32.h"
#include "state/Keys.h"
#include "state/Migrations.h"
#include "state/Snapshot.h"

namespace tt::state {
namespace {

// The key version is an ordinary int entry, separate from the format number in the header line. A
// version of 0 is stored as an entry here, not left out.
std::string snapshotWithVersion(int version) {
  StoreContents contents;
  contents.ints[std::string(keys::kLevelPlayer)] = 7;
  contents.ints[std::string(keys::kSaveVersion)] = version;
  contents.strings["All_potato_1"] = "12K";
  return writeSnapshot(contents, 5);
}

// Newer data shows in two places, the stored key version and the header's format number, and both
// give NewerVersion. Empty text is Unreadable here, while an empty candidate of SnapshotBackend
// just means nothing saved.
TEST(SnapshotImport, AcceptsWhatThisBuildOpensAndRefusesTheRest) {
  const std::string good = snapshotWithVersion(currentSaveVersion());
  std::string flipped = good;
  // "12K" becomes "92K", still a well-formed value, so only the check sum can give the change
  // away.
  flipped[flipped.find("12K")] = '9';  // the CRC no longer matches
  std::string newerFormat = good;
  newerFormat.replace(0, std::string_view("tuber-store 1").size(), "tuber-store 2");
  newerFormat = newerFormat.substr(0, newerFormat.rfind("end "));
  // Three entries, two ints and a string, with a matching sum: the format number is left as the
  // sole reason to refuse.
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
    const Status status = checkImportedSnapshot(c.text);
    EXPECT_EQ(status.ok(), !c.refused.has_value()) << status.error();
    // EXPECT_EQ above does not stop the test, so the fault is read only if the check really
    // failed.
    if (c.refused && !status.ok()) {
      EXPECT_EQ(status.fault(), *c.refused);
      EXPECT_FALSE(status.error().empty());
    }
  }
}

}  // namespace
}  // namespace tt::state

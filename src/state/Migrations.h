#pragma once
// The version of the saved game's keys and the numbered steps that bring an
// older save up to it. They run on the stored entries while the store opens,
// before any component reads them, and never call game code: a step sees
// the entries and nothing else. The table of steps is in Migrations.cpp.

#include <span>
#include <string_view>

#include "state/Result.h"
#include "state/StoreContents.h"

namespace tt::state {

struct MigrationStep {
  int version;           // the save's version once this step has run
  std::string_view what;  // what it changes, in a line
  void (*apply)(StoreContents& entries);
};

// This build's steps, in order; the last one's version is the version of
// the keys this build writes.
std::span<const MigrationStep> migrationSteps();
int currentSaveVersion();

// The version a save records ("SaveVersion"; 0 for a save from before
// saves carried one).
int saveVersionOf(const StoreContents& entries);

// Runs, in order, every step whose version is above the save's and records
// the new version; true when any step ran. A save whose version is above the
// last step's comes from a newer build: it is refused as it is
// (StoreFault::NewerVersion), so nobody saves over it. The steps must be
// numbered 1, 2, 3 ... without gaps.
Result<bool> migrateSave(StoreContents& entries, std::span<const MigrationStep> steps = migrationSteps());

}  // namespace tt::state

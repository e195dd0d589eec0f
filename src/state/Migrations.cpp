#include "state/Migrations.h"

#include <fmt/format.h>

#include <string>

#include "state/Keys.h"

namespace tt::state {
namespace {

// --- The steps. Each takes a save of the version before it to its own
// version, on the entries alone.

// Saves made before this step carry no version; their keys are the keys of
// version 1 as they are. From here on every save records its version.
void recordVersion(StoreContents&) {}

// How to add a step (missions, cards, chests and the shop add their keys
// this way):
//   1. Write a function above that changes only the entries: add a key with
//      its first value, rename or drop one, rewrite a value's form. It must
//      not read content or call game code; what it needs is in the entries.
//   2. Append {next number, what it does, &function} to the table below. The
//      numbers go 1, 2, 3 ... without gaps; never renumber or remove a step
//      that has shipped, since saves out there record its number.
//   3. Add its case to tests/state/MigrationsTest.cpp: a save of the version
//      before it, and what the step must leave.
//   4. Keep a save made by the build before it under tests/saves (see its
//      README): every later build must keep opening it.
constexpr MigrationStep kSteps[] = {
    {1, "saves record the version of their keys", &recordVersion},
};

}  // namespace

std::span<const MigrationStep> migrationSteps() { return kSteps; }

int currentSaveVersion() { return kSteps[std::size(kSteps) - 1].version; }

int saveVersionOf(const StoreContents& entries) {
  auto it = entries.ints.find(keys::kSaveVersion);
  return it == entries.ints.end() ? 0 : it->second;
}

Result<bool> migrateSave(StoreContents& entries, std::span<const MigrationStep> steps) {
  const int known = steps.empty() ? 0 : steps.back().version;
  const int found = saveVersionOf(entries);
  if (found > known) {
    return StoreError{fmt::format("the saved game has key version {}, newer than this build knows ({})", found, known),
                      StoreFault::NewerVersion};
  }
  if (found < 0) return StoreError{fmt::format("the saved game has an impossible key version {}", found)};
  bool ran = false;
  for (const MigrationStep& step : steps) {
    if (step.version <= found) continue;
    step.apply(entries);
    entries.ints.insert_or_assign(std::string(keys::kSaveVersion), step.version);
    ran = true;
  }
  return ran;
}

}  // namespace tt::state

#include "state/SnapshotImport.h"

#include "state/Migrations.h"
#include "state/Snapshot.h"

namespace tt::state {

Status checkImportedSnapshot(std::string_view text) {
  Result<Snapshot> read = readSnapshot(text);
  if (!read) return StoreError{read.error(), read.fault()};
  // The migration steps run on a copy only to learn whether they can.
  Result<bool> migrated = migrateSave(read->contents);
  if (!migrated) return StoreError{migrated.error(), migrated.fault()};
  return {};
}

}  // namespace tt::state

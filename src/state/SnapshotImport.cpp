/*
 * Reads the text into a snapshot, migrates its entries and then looks through the migrated values
 * for an impossible one. The first step that fails ends the check and supplies the error text and
 * fault.
 */
#include "state/SnapshotImport.h"

#include <fmt/format.h>

#include <string>

#include "state/Migrations.h"
#include "state/Snapshot.h"

namespace tt::state {

Status checkImportedSnapshot(std::string_view text, const LocalDateTime& now, std::optional<ImpossibleValue>* impossible) {
  Result<Snapshot> read = readSnapshot(text);
  if (!read) return StoreError{read.error(), read.fault()};
  // The migration steps run on a copy only to learn whether they can.
  Result<bool> migrated = migrateSave(read->contents);
  if (!migrated) return StoreError{migrated.error(), migrated.fault()};
  std::optional<ImpossibleValue> value = findImpossibleValue(read->contents, now);
  if (!value) return {};
  // The message is built before the value is moved out below, because it quotes the key and the
  // value found.
  std::string message = fmt::format("the saved game holds {} {} under \"{}\", which the game never writes",
                                    KeyKindName(value->kind), value->found, value->key);
  if (impossible) *impossible = std::move(value);
  return StoreError{std::move(message), StoreFault::ImpossibleValue};
}

}  // namespace tt::state

#pragma once
// Opening the saved game, the same on every platform: the medium's entries
// are read and checked, then brought up to this build's key version by the
// migration steps, before any component reads them.

#include <memory>

#include "state/Migrations.h"
#include "state/Store.h"

namespace tt::state {

// Fails as the medium does, or with StoreFault::NewerVersion when the save
// comes from a newer build (the medium is left as it was).
inline Result<Store> openSavedGame(std::unique_ptr<StoreBackend> backend) {
  return Store::open(std::move(backend), [](StoreContents& entries) { return migrateSave(entries); });
}

}  // namespace tt::state

#pragma once
// Where a Store keeps its entries durably: the interface every medium (SQLite
// file, snapshot text, memory for tests) implements.

#include "state/Result.h"
#include "state/StoreContents.h"

namespace tt::state {

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;

  // Reads every durable entry into `out` (which starts empty). Fails when the
  // medium exists but cannot be read; a medium that does not exist yet loads
  // as empty.
  virtual Status load(StoreContents& out) = 0;

  // Makes the entries named in `changed` durable with their values in `all`,
  // in one atomic step: after a failure or a crash the medium holds either
  // all of them or none. Media that rewrite everything use `all` alone.
  virtual Status commit(const ChangedKeys& changed, const StoreContents& all) = 0;
};

}  // namespace tt::state

#pragma once
// A reader's note of the store it last read and the store's revision then:
// Changed() says whether anything was written since, so a value read every
// frame can be kept until a write moves the revision on.

#include <cstdint>

#include "state/Store.h"

namespace tt::state {

class StoreWatch {
 public:
  // True on the first call, for another store, and after any write; the
  // caller reads what it keeps again then.
  bool Changed(const Store& store) {
    if (&store == store_ && store.revision() == revision_) return false;
    store_ = &store;
    revision_ = store.revision();
    return true;
  }
  // The next Changed() is true whatever the store did.
  void Forget() { store_ = nullptr; }

 private:
  const Store* store_ = nullptr;
  std::uint64_t revision_ = 0;
};

}  // namespace tt::state

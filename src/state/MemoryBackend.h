#pragma once
// A backend that keeps the durable entries in memory, for tests and the
// headless game: a MemoryMedium outlives the stores opened on it, so a test
// can "restart" by opening a new store on the same medium, and can make
// commits fail to check that nothing is lost.

#include "state/StoreBackend.h"

namespace tt::state {

struct MemoryMedium {
  StoreContents entries;  // what a restart would load
  int commits = 0;        // successful commits so far
  bool failCommits = false;
};

class MemoryBackend final : public StoreBackend {
 public:
  explicit MemoryBackend(MemoryMedium& medium) : medium_(medium) {}

  Status load(StoreContents& out) override;
  Status commit(const ChangedKeys& changed, const StoreContents& all) override;

 private:
  MemoryMedium& medium_;
};

}  // namespace tt::state

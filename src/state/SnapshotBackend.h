#pragma once
// A backend whose medium is snapshot text (the web build's page storage).
// At start it is given every snapshot found (the last one and its backup, in
// any order) and uses the newest that reads cleanly; each save hands one new
// whole snapshot, one generation newer, to a writer that decides where it
// goes (the web page writes it beside the previous one before dropping that).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/StoreBackend.h"

namespace tt::state {

class SnapshotBackend final : public StoreBackend {
 public:
  // Returns false when the text could not be kept (storage full, ...).
  using Writer = std::function<bool(std::string_view snapshot)>;

  SnapshotBackend(std::vector<std::string> candidates, Writer writer);

  // Loads the newest clean candidate; empty candidates mean "nothing saved"
  // and give an empty store. Fails when there are non-empty candidates and
  // every one is damaged, so the caller can keep them rather than save over
  // them, and when any candidate is in a format newer than this build reads
  // (StoreFault::NewerVersion). Damaged candidates are listed in problems()
  // either way.
  Status load(StoreContents& out) override;
  Status commit(const ChangedKeys& changed, const StoreContents& all) override;

  // One line per damaged candidate, for the console.
  const std::vector<std::string>& problems() const { return problems_; }
  // Which candidate was loaded (its position in the list), -1 for none.
  int restored() const { return restored_; }
  // Generation of the last snapshot loaded or written (0 before any).
  std::uint64_t generation() const { return generation_; }

 private:
  std::vector<std::string> candidates_;
  Writer writer_;
  std::vector<std::string> problems_;
  int restored_ = -1;
  std::uint64_t generation_ = 0;
};

}  // namespace tt::state

/*
 * Keeps a store as numbered snapshot texts. load() picks the newest readable candidate and
 * remembers its generation; commit() writes the full contents under the next number. load() has to
 * run before the first commit(), since numbering otherwise starts from 0 and the new text could
 * rank as older than a saved one.
 */
#include "state/SnapshotBackend.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "state/Snapshot.h"

namespace tt::state {

SnapshotBackend::SnapshotBackend(std::vector<std::string> candidates, Writer writer)
    : candidates_(std::move(candidates)), writer_(std::move(writer)) {}

Status SnapshotBackend::load(StoreContents& out) {
  problems_.clear();
  restored_ = -1;
  std::optional<Snapshot> newest;
  bool anyText = false;
  std::optional<StoreError> newer;
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    if (candidates_[i].empty()) continue;
    anyText = true;
    Result<Snapshot> read = readSnapshot(candidates_[i]);
    if (!read) {
      if (read.fault() == StoreFault::NewerVersion) newer = StoreError{read.error(), StoreFault::NewerVersion};
      else problems_.push_back(fmt::format("saved snapshot {} unreadable: {}", i + 1, read.error()));
      continue;
    }
    // With equal generations the earlier candidate stays.
    if (!newest || isNewerGeneration(read->generation, newest->generation)) {
      newest = std::move(*read);
      restored_ = static_cast<int>(i);
    }
  }
  candidates_.clear();  // no longer needed; they can be large
  // Applies even when another candidate read well, because going on from that one could save over
  // the newer build's game.
  if (newer) {
    restored_ = -1;
    return *newer;
  }
  if (!newest) {
    if (anyText) return StoreError{"no saved snapshot reads cleanly"};
    out = {};
    generation_ = 0;
    return {};
  }
  out = std::move(newest->contents);
  generation_ = newest->generation;
  return {};
}

Status SnapshotBackend::commit(const ChangedKeys&, const StoreContents& all) {
  // Unsigned: after the largest generation comes 0, which still reads as newer.
  const std::uint64_t next = generation_ + 1;
  if (!writer_ || !writer_(writeSnapshot(all, next))) return StoreError{"snapshot could not be written"};
  // Advances only after the writer accepts the text, so a retry uses the same number.
  generation_ = next;
  return {};
}

}  // namespace tt::state

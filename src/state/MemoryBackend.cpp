#include "state/MemoryBackend.h"

namespace tt::state {
namespace {

template <class T>
void copyChanged(const KeySet& changed, const KeyMap<T>& from, KeyMap<T>& to) {
  for (const std::string& key : changed) {
    if (auto it = from.find(key); it != from.end()) to.insert_or_assign(key, it->second);
  }
}

}  // namespace

Status MemoryBackend::load(StoreContents& out) {
  out = medium_.entries;
  return {};
}

Status MemoryBackend::commit(const ChangedKeys& changed, const StoreContents& all) {
  if (medium_.failCommits) return StoreError{"memory medium set to fail"};
  if (changed.everything) {
    medium_.entries = all;
    ++medium_.commits;
    return {};
  }
  // Only the changed entries, like a real medium, so a test sees a store
  // that forgot to mark a write.
  copyChanged(changed.ints, all.ints, medium_.entries.ints);
  copyChanged(changed.floats, all.floats, medium_.entries.floats);
  copyChanged(changed.strings, all.strings, medium_.entries.strings);
  ++medium_.commits;
  return {};
}

}  // namespace tt::state

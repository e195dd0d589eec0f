#pragma once
// The plain entries of a saved-state store: three maps, one per value kind, so
// an int, a float and a string may live under the same key. Backends load into
// it and snapshots are made from it.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tt::state {

// Hashes std::string and std::string_view alike, so look-ups by a view need
// no temporary string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept {
    return std::hash<std::string_view>{}(key);
  }
};

template <class T>
using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

// A map's entries in key order, for output that must not depend on hashing.
template <class T>
std::vector<const typename KeyMap<T>::value_type*> sortedEntries(const KeyMap<T>& map) {
  std::vector<const typename KeyMap<T>::value_type*> entries;
  entries.reserve(map.size());
  for (const auto& entry : map) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
  return entries;
}

struct StoreContents {
  KeyMap<int> ints;
  KeyMap<float> floats;
  KeyMap<std::string> strings;

  std::size_t size() const { return ints.size() + floats.size() + strings.size(); }
  bool empty() const { return size() == 0; }
};

// Floats compare by their bits, so NaN equals the same NaN and 0 differs from
// -0: equal contents serialise to equal snapshots.
bool operator==(const StoreContents& a, const StoreContents& b);
bool sameFloat(float a, float b);

// The keys written since the last save, per kind. `everything` says the
// entries were rewritten as a whole (an old save brought up to date, which
// may also have dropped keys): the medium must then hold exactly `all`.
struct ChangedKeys {
  KeySet ints;
  KeySet floats;
  KeySet strings;
  bool everything = false;

  std::size_t size() const { return ints.size() + floats.size() + strings.size(); }
  bool empty() const { return size() == 0 && !everything; }
  void clear() {
    ints.clear();
    floats.clear();
    strings.clear();
    everything = false;
  }
};

}  // namespace tt::state

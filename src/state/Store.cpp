/*
 * Keeps the entries in three maps and hands the changed ones to the backend when save() is called.
 * A write that changes a value updates its map, moves revision_ on and notes the key in changed_,
 * which a successful save() empties. The text overloads hash the key at each call. The StoreKey
 * ones go through find(), which trusts a remembered address while version_ stands still, and their
 * writes fall back to the text overloads when the key is missing. saveStamp_ tells a StoreKey
 * whether its key is already noted for the coming save.
 */
#include "state/Store.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace tt::state {
namespace {

// Stamps are never reused, so a place remembered in one store never passes
// for another's.
std::uint64_t NextStamp() {
  // Counting starts at 1, so the 0 in a fresh StoreKey place matches no store and forces a
  // look-up.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// Looks before inserting, so that no std::string is built for a key already in the set.
void markChanged(KeySet& changed, std::string_view key) {
  if (changed.find(key) == changed.end()) changed.emplace(key);
}

// Writes `value` under `key`; returns whether anything changed.
template <class T, class V, class Same>
bool put(KeyMap<T>& map, std::string_view key, V&& value, Same same, std::uint64_t& version) {
  auto it = map.find(key);
  if (it == map.end()) {
    map.emplace(std::string(key), T(std::forward<V>(value)));
    // A StoreKey may have remembered this key as missing, and without a new version it would go on
    // giving the fallback. Overwriting needs no new version, since an unordered_map keeps its
    // elements at their addresses even when it rehashes.
    version = NextStamp();
    return true;
  }
  // The caller supplies the comparison because == does not suit floats: under sameFloat, writing
  // -0 over 0 is a change and writing the same NaN again is not.
  if (same(it->second, value)) return false;
  it->second = std::forward<V>(value);
  return true;
}

}  // namespace

Store::Store() : version_(NextStamp()), saveStamp_(NextStamp()) {}
Store::Store(std::unique_ptr<StoreBackend> backend, StoreContents values)
    : backend_(std::move(backend)), values_(std::move(values)), version_(NextStamp()), saveStamp_(NextStamp()) {}
// The entries move with their places, so the new owner keeps the stamps and
// the emptied store takes fresh ones.
Store::Store(Store&& other) noexcept
    : backend_(std::move(other.backend_)),
      values_(std::move(other.values_)),
      changed_(std::move(other.changed_)),
      revision_(other.revision_),
      version_(other.version_),
      saveStamp_(other.saveStamp_) {
  other.version_ = NextStamp();
  other.saveStamp_ = NextStamp();
}
Store& Store::operator=(Store&& other) noexcept {
  if (this == &other) return *this;
  // Goes past both counts, so a reader that noted this store's revision sees a change: a store at
  // 5 that takes over one at 9 moves to 10.
  const std::uint64_t revision = std::max(revision_, other.revision_) + 1;
  backend_ = std::move(other.backend_);
  values_ = std::move(other.values_);
  changed_ = std::move(other.changed_);
  revision_ = revision;
  version_ = other.version_;
  saveStamp_ = other.saveStamp_;
  other.version_ = NextStamp();
  other.saveStamp_ = NextStamp();
  return *this;
}
Store::~Store() = default;

Result<Store> Store::open(std::unique_ptr<StoreBackend> backend, const Upgrade& upgrade) {
  StoreContents loaded;
  if (backend) {
    if (Status status = backend->load(loaded); !status) return StoreError{status.error(), status.fault()};
  }
  bool upgraded = false;
  if (upgrade) {
    Result<bool> changed = upgrade(loaded);
    if (!changed) return StoreError{changed.error(), changed.fault()};
    upgraded = *changed;
  }
  Store store(std::move(backend), std::move(loaded));
  // No key is named in changed_ yet, so after an upgrade this flag alone keeps the next save()
  // from returning early.
  store.changed_.everything = upgraded;
  return store;
}

int Store::getInt(std::string_view key, int fallback) const {
  auto it = values_.ints.find(key);
  return it == values_.ints.end() ? fallback : it->second;
}

float Store::getFloat(std::string_view key, float fallback) const {
  auto it = values_.floats.find(key);
  return it == values_.floats.end() ? fallback : it->second;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
  return std::string(viewString(key, fallback));
}

std::string_view Store::viewString(std::string_view key, std::string_view fallback) const {
  auto it = values_.strings.find(key);
  return it == values_.strings.end() ? fallback : std::string_view(it->second);
}

bool Store::hasInt(std::string_view key) const { return values_.ints.find(key) != values_.ints.end(); }
bool Store::hasFloat(std::string_view key) const { return values_.floats.find(key) != values_.floats.end(); }
bool Store::hasString(std::string_view key) const {
  return values_.strings.find(key) != values_.strings.end();
}

void Store::setInt(std::string_view key, int value) {
  if (put(values_.ints, key, value, [](int a, int b) { return a == b; }, version_)) {
    ++revision_;
    markChanged(changed_.ints, key);
  }
}

void Store::setFloat(std::string_view key, float value) {
  if (put(values_.floats, key, value, sameFloat, version_)) {
    ++revision_;
    markChanged(changed_.floats, key);
  }
}

void Store::setString(std::string_view key, std::string_view value) {
  if (put(values_.strings, key, value, [](const std::string& a, std::string_view b) { return a == b; }, version_)) {
    ++revision_;
    markChanged(changed_.strings, key);
  }
}

Status Store::save() {
  if (changed_.empty()) return {};
  if (backend_) {
    if (Status status = backend_->commit(changed_, values_); !status) return status;
  }
  // Reached only after a successful commit or with no backend; a failed commit leaves both the
  // keys and the stamp for the next try. The new stamp makes a StoreKey note its key again at its
  // next changing write, which would otherwise be left out of the following save.
  changed_.clear();
  saveStamp_ = NextStamp();
  return {};
}

template <class T>
T* Store::find(KeyMap<T>& map, const StoreKey& key, StoreKey::Place& place) const {
  // A miss is remembered as a null address, so a missing key is not hashed again either until the
  // version moves. Resetting `marked` costs at most one more markChanged(), which ignores keys it
  // already has.
  if (place.version != version_) {
    auto it = map.find(std::string_view(key.key_));
    place.at = it == map.end() ? nullptr : &it->second;
    place.version = version_;
    place.marked = 0;
  }
  return static_cast<T*>(place.at);
}

// The reads take the maps as writable only to share find(); they write nothing.
int Store::getInt(const StoreKey& key, int fallback) const {
  const int* at = find(const_cast<KeyMap<int>&>(values_.ints), key, key.int_);
  return at != nullptr ? *at : fallback;
}

float Store::getFloat(const StoreKey& key, float fallback) const {
  const float* at = find(const_cast<KeyMap<float>&>(values_.floats), key, key.float_);
  return at != nullptr ? *at : fallback;
}

std::string_view Store::viewString(const StoreKey& key, std::string_view fallback) const {
  const std::string* at = find(const_cast<KeyMap<std::string>&>(values_.strings), key, key.string_);
  return at != nullptr ? std::string_view(*at) : fallback;
}

void Store::setInt(const StoreKey& key, int value) {
  int* at = find(values_.ints, key, key.int_);
  // The text overload inserts the key, notes it as changed and moves version_, so the next access
  // through this StoreKey looks up the new place.
  if (at == nullptr) return setInt(std::string_view(key.key_), value);
  if (*at == value) return;
  *at = value;
  ++revision_;
  // One mark lasts until the next save. If the stored value is 1, writing 2 notes the key, and
  // writing 3 after it only compares two stamps and hashes nothing.
  if (key.int_.marked != saveStamp_) {
    markChanged(changed_.ints, key.key_);
    key.int_.marked = saveStamp_;
  }
}

void Store::setFloat(const StoreKey& key, float value) {
  float* at = find(values_.floats, key, key.float_);
  if (at == nullptr) return setFloat(std::string_view(key.key_), value);
  if (sameFloat(*at, value)) return;
  *at = value;
  ++revision_;
  if (key.float_.marked != saveStamp_) {
    markChanged(changed_.floats, key.key_);
    key.float_.marked = saveStamp_;
  }
}

void Store::setString(const StoreKey& key, std::string_view value) {
  std::string* at = find(values_.strings, key, key.string_);
  if (at == nullptr) return setString(std::string_view(key.key_), value);
  if (*at == value) return;
  // The string object stays where it is, so the remembered place still holds, but its characters
  // may move, which ends views given out earlier by viewString().
  at->assign(value.data(), value.size());
  ++revision_;
  if (key.string_.marked != saveStamp_) {
    markChanged(changed_.strings, key.key_);
    key.string_.marked = saveStamp_;
  }
}

}  // namespace tt::state

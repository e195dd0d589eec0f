#include "state/Store.h"

#include <algorithm>
#include <utility>

namespace tt::state {
namespace {

void markChanged(KeySet& changed, std::string_view key) {
  if (changed.find(key) == changed.end()) changed.emplace(key);
}

// Writes `value` under `key`; returns whether anything changed.
template <class T, class V, class Same>
bool put(KeyMap<T>& map, std::string_view key, V&& value, Same same) {
  auto it = map.find(key);
  if (it == map.end()) {
    map.emplace(std::string(key), T(std::forward<V>(value)));
    return true;
  }
  if (same(it->second, value)) return false;
  it->second = std::forward<V>(value);
  return true;
}

}  // namespace

Store::Store() = default;
Store::Store(std::unique_ptr<StoreBackend> backend, StoreContents values)
    : backend_(std::move(backend)), values_(std::move(values)) {}
Store::Store(Store&&) noexcept = default;
Store& Store::operator=(Store&& other) noexcept {
  const std::uint64_t revision = std::max(revision_, other.revision_) + 1;
  backend_ = std::move(other.backend_);
  values_ = std::move(other.values_);
  changed_ = std::move(other.changed_);
  revision_ = revision;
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
  if (put(values_.ints, key, value, [](int a, int b) { return a == b; })) {
    ++revision_;
    markChanged(changed_.ints, key);
  }
}

void Store::setFloat(std::string_view key, float value) {
  if (put(values_.floats, key, value, sameFloat)) {
    ++revision_;
    markChanged(changed_.floats, key);
  }
}

void Store::setString(std::string_view key, std::string_view value) {
  if (put(values_.strings, key, value, [](const std::string& a, std::string_view b) { return a == b; })) {
    ++revision_;
    markChanged(changed_.strings, key);
  }
}

Status Store::save() {
  if (changed_.empty()) return {};
  if (backend_) {
    if (Status status = backend_->commit(changed_, values_); !status) return status;
  }
  changed_.clear();
  return {};
}

}  // namespace tt::state

#pragma once
// A stored key that remembers where its values live in a store, so a key read
// or written every frame is hashed once rather than on every access.
//
// The remembered places are checked against the store's version, which
// changes whenever the store gains a key or is replaced, so a key works with
// any store and never reads a stale place.

#include <cstdint>
#include <string>
#include <string_view>

namespace tt::state {

class Store;

class StoreKey {
 public:
  StoreKey() = default;
  explicit StoreKey(std::string key) : key_(std::move(key)) {}
  StoreKey(const StoreKey& other) : key_(other.key_) {}
  StoreKey& operator=(const StoreKey& other) {
    if (this != &other) *this = StoreKey(other.key_);
    return *this;
  }
  StoreKey(StoreKey&&) = default;
  StoreKey& operator=(StoreKey&&) = default;

  const std::string& text() const noexcept { return key_; }
  operator std::string_view() const noexcept { return key_; }
  friend bool operator==(const StoreKey& a, std::string_view b) noexcept { return a.key_ == b; }

 private:
  friend class Store;
  // Where one kind's value was found: valid while the store's version is
  // `version`; `marked` is the save stamp at which it was last marked changed.
  struct Place {
    std::uint64_t version = 0;
    void* at = nullptr;
    std::uint64_t marked = 0;
  };
  std::string key_;
  mutable Place int_, float_, string_;
};

}  // namespace tt::state

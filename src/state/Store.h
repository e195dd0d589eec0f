#pragma once
// The saved-state store the game reads and writes: a typed in-memory map
// (int, float and string values kept apart under the same key) whose writes
// are visible at once, made durable by save() through a pluggable backend.
//
// Single-threaded, like the rest of the game. Reads and writes of existing
// keys allocate nothing; a write of an unchanged value is not even marked for
// saving. Dropping a store without save() loses the unsaved writes on
// purpose: that is what a crash does, and saving on destruction would hide a
// missing save call.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "state/Result.h"
#include "state/StoreBackend.h"
#include "state/StoreContents.h"
#include "state/StoreKey.h"

namespace tt::state {

class Store {
 public:
  // A store with no durable medium: save() succeeds and keeps nothing.
  Store();
  // Brings loaded entries up to date before anyone reads them: true when it
  // changed them, or the reason they cannot be used.
  using Upgrade = std::function<Result<bool>(StoreContents&)>;

  // Loads the backend's entries; fails when the medium cannot be read. With
  // `upgrade`, the entries pass through it first; when it changes them, the
  // next save() rewrites the medium as a whole.
  static Result<Store> open(std::unique_ptr<StoreBackend> backend, const Upgrade& upgrade = nullptr);

  Store(Store&&) noexcept;
  Store& operator=(Store&&) noexcept;
  ~Store();

  // Missing keys read as the fallback (0, 0 and the empty text by default).
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  // The stored text without a copy; valid until that key is written again
  // (or, for the fallback, as long as the fallback's own storage).
  std::string_view viewString(std::string_view key, std::string_view fallback = {}) const;

  // The same reads and writes through a key that remembers its places.
  int getInt(const StoreKey& key, int fallback = 0) const;
  float getFloat(const StoreKey& key, float fallback = 0.0f) const;
  std::string_view viewString(const StoreKey& key, std::string_view fallback = {}) const;
  void setInt(const StoreKey& key, int value);
  void setFloat(const StoreKey& key, float value);
  void setString(const StoreKey& key, std::string_view value);

  bool hasInt(std::string_view key) const;
  bool hasFloat(std::string_view key) const;
  bool hasString(std::string_view key) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  // Makes every write so far durable in one atomic step. On failure nothing
  // is lost from memory and the next save() writes the same entries again.
  Status save();
  bool hasUnsavedChanges() const { return !changed_.empty(); }

  const StoreContents& contents() const { return values_; }

  // Moves on with every write that changes a value (and when the store is
  // replaced by another), so a reader can keep what it read until then.
  std::uint64_t revision() const { return revision_; }

 private:
  Store(std::unique_ptr<StoreBackend> backend, StoreContents values);

  std::unique_ptr<StoreBackend> backend_;
  StoreContents values_;
  template <class T>
  T* find(KeyMap<T>& map, const StoreKey& key, StoreKey::Place& place) const;

  ChangedKeys changed_;
  std::uint64_t revision_ = 0;
  // Changes when the store gains a key or its entries are replaced: places
  // remembered by a StoreKey hold while it stays the same.
  std::uint64_t version_;
  // Changes when the changed keys are cleared by a save or replaced.
  std::uint64_t saveStamp_;
};

}  // namespace tt::state

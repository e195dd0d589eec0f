#pragma once
// Reading the console's seconds arguments strictly (the whole word or
// nothing). Store values are read and written by the helper the web bridge
// shares, so `key` and `set` print and accept what the bridge does.

#include <optional>
#include <string>
#include <string_view>

#include "state/StoreValues.h"

namespace tt::sim {

// A finite, non-negative count of seconds ("1.5", "+90" when plusAllowed).
std::optional<double> readSeconds(std::string_view word, bool plusAllowed = false);

using state::KeyKind;
inline std::optional<KeyKind> readKeyKind(std::string_view word) { return state::ReadKeyKind(word); }
inline std::string storeValueText(const state::Store& store, KeyKind kind, std::string_view key) {
  return state::StoreValueText(store, kind, key);
}
inline bool setStoreValue(state::Store& store, KeyKind kind, std::string_view key, std::string_view value) {
  return state::SetStoreValue(store, kind, key, value);
}

}  // namespace tt::sim

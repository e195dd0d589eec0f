/*
 * Turns kind names and values into text and back, and passes them to the store's typed calls.
 * SetStoreValue() parses before it writes, so a text that does not fit the kind never reaches the
 * store.
 */
#include "state/StoreValues.h"

#include <fast_float/fast_float.h>

#include <cmath>

#include "numbers/GeneralFloat.h"
#include "state/IntegerText.h"
#include "state/Store.h"

namespace tt::state {

// The match is exact, so "Int" or a word with a blank gives nothing.
std::optional<KeyKind> ReadKeyKind(std::string_view word) {
  if (word == "int") return KeyKind::Int;
  if (word == "float") return KeyKind::Float;
  if (word == "string") return KeyKind::String;
  return std::nullopt;
}

std::string_view KeyKindName(KeyKind kind) {
  switch (kind) {
    case KeyKind::Int: return "int";
    case KeyKind::Float: return "float";
    case KeyKind::String: return "string";
  }
  return {};
}

std::optional<float> ReadFloat(std::string_view word) {
  float value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = fast_float::from_chars(word.data(), end, value);
  // The parser may stop early, as at the x in "1.5x", so the whole word must be used up. It also
  // accepts "inf" and "nan", which the finite test turns down.
  if (word.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string StoreValueText(const Store& store, KeyKind kind, std::string_view key) {
  switch (kind) {
    case KeyKind::Int: return std::to_string(store.getInt(key));
    case KeyKind::Float: return numbers::FormatGeneralFloat(store.getFloat(key));
    case KeyKind::String: return store.getString(key);
  }
  return {};
}

bool SetStoreValue(Store& store, KeyKind kind, std::string_view key, std::string_view value) {
  switch (kind) {
    case KeyKind::Int:
      if (auto v = ReadInteger(value)) {
        store.setInt(key, *v);
        return true;
      }
      return false;
    case KeyKind::Float:
      if (auto v = ReadFloat(value)) {
        store.setFloat(key, *v);
        return true;
      }
      return false;
    case KeyKind::String:
      store.setString(key, value);
      return true;
  }
  return false;
}

}  // namespace tt::state

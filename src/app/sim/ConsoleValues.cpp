#include "app/sim/ConsoleValues.h"

#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>

#include "numbers/GeneralFloat.h"
#include "state/Store.h"

namespace tt::sim {

std::optional<int> readInt(std::string_view word) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (word.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<float> readFloat(std::string_view word) {
  float value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = fast_float::from_chars(word.data(), end, value);
  if (word.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> readSeconds(std::string_view word, bool plusAllowed) {
  if (plusAllowed && !word.empty() && word.front() == '+') word.remove_prefix(1);
  double value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = fast_float::from_chars(word.data(), end, value);
  if (word.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

std::optional<KeyKind> readKeyKind(std::string_view word) {
  if (word == "int") return KeyKind::Int;
  if (word == "float") return KeyKind::Float;
  if (word == "string") return KeyKind::String;
  return std::nullopt;
}

std::string storeValueText(const state::Store& store, KeyKind kind, std::string_view key) {
  switch (kind) {
    case KeyKind::Int: return std::to_string(store.getInt(key));
    case KeyKind::Float: return numbers::FormatGeneralFloat(store.getFloat(key));
    case KeyKind::String: return store.getString(key);
  }
  return {};
}

bool setStoreValue(state::Store& store, KeyKind kind, std::string_view key, std::string_view value) {
  switch (kind) {
    case KeyKind::Int:
      if (auto v = readInt(value)) {
        store.setInt(key, *v);
        return true;
      }
      return false;
    case KeyKind::Float:
      if (auto v = readFloat(value)) {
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

}  // namespace tt::sim

#pragma once
// Reading the console's number arguments strictly (the whole word or
// nothing) and writing store values the way `key` prints them.

#include <optional>
#include <string>
#include <string_view>

namespace tt::state {
class Store;
}

namespace tt::sim {

// A decimal int ("-12"); nullopt for anything else or out of range.
std::optional<int> readInt(std::string_view word);
// A float in decimal or exponent form ("2.5", "1e-3"); nullopt for anything
// else, including infinities and NaN.
std::optional<float> readFloat(std::string_view word);
// A finite, non-negative count of seconds ("1.5", "+90" when plusAllowed).
std::optional<double> readSeconds(std::string_view word, bool plusAllowed = false);

// The kinds of store values.
enum class KeyKind { Int, Float, String };
std::optional<KeyKind> readKeyKind(std::string_view word);  // "int", "float", "string"

// The value as `key` prints it: int in decimal, float in the general float
// form, string as it is. Missing keys read as 0, 0 and the empty text.
std::string storeValueText(const state::Store& store, KeyKind kind, std::string_view key);
// Writes `value` read as `kind`; false when it does not read as that kind.
bool setStoreValue(state::Store& store, KeyKind kind, std::string_view key, std::string_view value);

}  // namespace tt::sim

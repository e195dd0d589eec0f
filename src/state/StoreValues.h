#pragma once
// Reading and writing one stored value as text, by kind: what the web
// bridge's store access (browser tests) and the sim console's `key` and
// `set` lines share, so both print and accept the same texts.

#include <optional>
#include <string>
#include <string_view>

namespace tt::state {

class Store;

// The kinds of store values; "int", "float" or "string" in text.
enum class KeyKind { Int, Float, String };
std::optional<KeyKind> ReadKeyKind(std::string_view word);
std::string_view KeyKindName(KeyKind kind);

// A float in decimal or exponent form ("2.5", "1e-3"); nothing for anything
// else, including infinities and NaN.
std::optional<float> ReadFloat(std::string_view word);

// The value as text: an int in decimal, a float in the game's general float
// form, a string as it is. Missing keys read as 0, 0 and the empty text.
std::string StoreValueText(const Store& store, KeyKind kind, std::string_view key);
// Writes `value` read as `kind` (ReadInteger, ReadFloat, or the text itself);
// false, and nothing written, when it does not read as that kind.
bool SetStoreValue(Store& store, KeyKind kind, std::string_view key, std::string_view value);

}  // namespace tt::state

#pragma once
// The one reader of integer texts: badge numbers, saved counts kept as text,
// command, console and bridge arguments, content names. It lives with the
// saved state because every layer above reads such texts (the engine too).

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <system_error>

namespace tt::state {

// The whole text as a decimal integer ("42", "-7"); nothing for anything
// else: blanks, a '+', trailing characters, an empty text, out of range.
template <std::integral T = int>
std::optional<T> ReadInteger(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// The decimal integer a label's text starts with ("12" of "12 "), as the
// game's counters read their badges and totals; `fallback` when the text
// starts with none or it is out of range.
template <std::integral T = int>
T LeadingInteger(std::string_view text, T fallback = 0) {
  T value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} ? value : fallback;
}

}  // namespace tt::state

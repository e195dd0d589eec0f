#pragma once
// How saved flags read: "yes" is set; the empty text and a single blank mean
// never set; some flags use "no" for an explicit clear.

#include <string_view>

namespace tt::state {

inline constexpr std::string_view kYes = "yes";
inline constexpr std::string_view kNo = "no";

// Only the exact text "yes" is set.
constexpr bool isSet(std::string_view text) { return text == kYes; }

// The empty text or a single blank: the value was never written (stored
// quantities in this state get their first value before use).
constexpr bool isUnsetText(std::string_view text) { return text.empty() || text == " "; }

}  // namespace tt::state

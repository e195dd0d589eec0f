#pragma once
// Turning a suffix-number text into its mantissa and suffix rank: the whole
// text as a plain number, or else the text without its last 1 … 10
// characters (code points) as the mantissa and those characters as the suffix.

#include <cstddef>
#include <string_view>

#include "numbers/PlainNumber.h"
#include "numbers/SuffixTable.h"

namespace tt::numbers {

struct SuffixNumber {
  float mantissa = 0.0f;
  int rank = 0;  // 0 … kTopSuffixRank
};

// Texts outside the notation read as follows, never failing:
// - no split gives a plain number ("", " ", "K", "abc"): 0 at the blank suffix;
// - the split finds a suffix that is not in the table ("5X", "5k"): the
//   mantissa at the blank suffix.
inline SuffixNumber SplitSuffixNumber(std::string_view text) noexcept;

// The second operand of an addition: the whole text as a plain number, else
// the split when the text begins with a decimal digit, else 0. So "-1K",
// ".5K" or " " add nothing.
inline SuffixNumber SplitAmount(std::string_view text) noexcept;

namespace detail {

// Code points in a suffix: each starts at a byte and takes up to three
// continuation bytes (10xxxxxx) after it, so malformed text is counted too.
bool AtMostTenCodePoints(std::string_view suffix) noexcept;

inline SuffixNumber FromPrefix(std::string_view text, const PlainNumberPrefix& prefix) noexcept {
  if (prefix.length == 0) return {};
  if (prefix.length == text.size()) return {prefix.value, 0};
  const std::string_view suffix = text.substr(prefix.length);
  if (suffix.size() > 10 && !AtMostTenCodePoints(suffix)) return {};
  const int rank = SuffixRank(suffix);
  return {prefix.value, rank < 0 ? 0 : rank};
}

}  // namespace detail

// The longest prefix that is a plain number is the one the shortest suffix
// leaves, so one scan replaces trying each suffix length in turn.
inline SuffixNumber SplitSuffixNumber(std::string_view text) noexcept {
  return detail::FromPrefix(text, ScanPlainNumber(text));
}

inline SuffixNumber SplitAmount(std::string_view text) noexcept {
  const PlainNumberPrefix prefix = ScanPlainNumber(text);
  if (prefix.length == text.size() && prefix.length != 0) return {prefix.value, 0};
  if (text.empty() || text[0] < '0' || text[0] > '9') return {};
  return detail::FromPrefix(text, prefix);
}

}  // namespace tt::numbers

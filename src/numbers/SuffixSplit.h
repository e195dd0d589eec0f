#pragma once
// Turning a suffix-number text into its mantissa and suffix rank: the whole
// text as a plain number, or else the text without its last 1 … 10
// characters (code points) as the mantissa and those characters as the suffix.

#include <string_view>

namespace tt::numbers {

struct SuffixNumber {
  float mantissa = 0.0f;
  int rank = 0;  // 0 … kTopSuffixRank
};

// Texts outside the notation read as follows, never failing:
// - no split gives a plain number ("", " ", "K", "abc"): 0 at the blank suffix;
// - the split finds a suffix that is not in the table ("5X", "5k"): the
//   mantissa at the blank suffix.
SuffixNumber SplitSuffixNumber(std::string_view text) noexcept;

// The second operand of an addition: the whole text as a plain number, else
// the split when the text begins with a decimal digit, else 0. So "-1K",
// ".5K" or " " add nothing.
SuffixNumber SplitAmount(std::string_view text) noexcept;

}  // namespace tt::numbers

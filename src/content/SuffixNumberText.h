#pragma once
// Tells whether a content text is a quantity in the game's suffix notation
// ("3", "500 ", "1.5K", ".5M", "1,200AA"), so that a typo in a price stops the
// start-up instead of reaching the arithmetic, which reads any text somehow.
// Stricter than the arithmetic's reading: content has no signs or exponents.

#include <optional>
#include <string_view>

namespace tt::content {

struct SuffixNumberText {
  int rank = 0;       // suffix rank: 0 for none or " ", 1 for "K", 5 for "AA", ...
  bool zero = false;  // every mantissa digit is 0
};

// A non-negative mantissa in en-US form (digits, optionally grouped by ","
// in threes, optionally "." and fraction digits; ".5" too; no sign, no
// exponent, at most 38 integer digits so it fits a float) followed by nothing,
// a single blank or one suffix of the table ("K", "M", "B", "T", "AA" … "ZZ",
// "AAA" … up to ten repeated capitals). Anything else gives nothing.
std::optional<SuffixNumberText> ReadSuffixNumberText(std::string_view text);

}  // namespace tt::content

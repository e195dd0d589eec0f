/*
 * Decides whether a text is a well-formed quantity by going from left to right through integer
 * part, fraction and suffix. ReadIntegerPart returns where it stopped, and the later steps go on
 * from there. Only the suffix rank and whether the mantissa is zero are kept; the value is not
 * computed.
 */
#include "content/SuffixNumberText.h"

#include <cstddef>

#include "numbers/SuffixTable.h"

namespace tt::content {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Integer part: plain digits, or groups of three after a first group of one to
// three digits ("1,200,000"). Returns the characters used, or 0.
std::size_t ReadIntegerPart(std::string_view text, std::size_t& digits, bool& allZero) {
  std::size_t i = 0;
  while (i < text.size() && IsDigit(text[i])) ++i;
  std::size_t groupStart = 0;
  bool grouped = false;
  while (i < text.size() && text[i] == ',') {
    // The group before a comma has 1-3 digits (first) or exactly 3.
    const std::size_t groupLength = i - groupStart;
    // "1,200" passes with a first group of one digit, while "1200,000" fails because four digits
    // stand before the comma.
    if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3)) return 0;
    std::size_t j = i + 1;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j - (i + 1) != 3) return 0;
    grouped = true;
    groupStart = i + 1;
    i = j;
  }
  digits = 0;
  allZero = true;
  bool leading = true;
  // Leading zeros do not count towards the digit limit: "007" has one digit, and "000" has none
  // and stays all zero.
  for (std::size_t k = 0; k < i; ++k) {
    if (text[k] == ',') continue;
    if (text[k] != '0') allZero = false;
    if (leading && text[k] == '0') continue;
    leading = false;
    ++digits;
  }
  return i;
}

}  // namespace

std::optional<SuffixNumberText> ReadSuffixNumberText(std::string_view text) {
  std::size_t integerDigits = 0;
  bool integerZero = true;
  std::size_t i = ReadIntegerPart(text, integerDigits, integerZero);
  // A zero length covers both no digits and bad grouping. "1,20" therefore ends as having neither
  // integer nor fraction and is refused below.
  const bool hasInteger = i > 0;
  if (!hasInteger && !text.empty() && text[0] == ',') return std::nullopt;
  if (integerDigits > 38) return std::nullopt;

  bool fractionZero = true;
  bool hasFraction = false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      if (text[i] != '0') fractionZero = false;
      hasFraction = true;
      ++i;
    }
    if (!hasFraction) return std::nullopt;  // "5." and "." are not numbers
  }
  if (!hasInteger && !hasFraction) return std::nullopt;

  const std::string_view suffix = text.substr(i);
  SuffixNumberText result;
  result.zero = integerZero && fractionZero;
  if (!suffix.empty()) {
    result.rank = numbers::SuffixRank(suffix);
    if (result.rank < 0) return std::nullopt;
  }
  return result;
}

}  // namespace tt::content

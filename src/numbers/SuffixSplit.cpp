#include "numbers/SuffixSplit.h"

#include <cstddef>

#include "numbers/PlainNumber.h"
#include "numbers/SuffixTable.h"

namespace tt::numbers {
namespace {

constexpr std::size_t kLongestSuffix = 10;

// Code points in a suffix: each starts at a byte and takes up to three
// continuation bytes (10xxxxxx) after it, so malformed text is counted too.
bool AtMostTenCharacters(std::string_view suffix) noexcept {
  if (suffix.size() <= kLongestSuffix) return true;
  if (suffix.size() > 4 * kLongestSuffix) return false;
  std::size_t count = 0;
  for (std::size_t i = 0; i < suffix.size(); ++count) {
    ++i;
    for (int k = 0; k < 3 && i < suffix.size() && (static_cast<unsigned char>(suffix[i]) & 0xC0) == 0x80; ++k) ++i;
  }
  return count <= kLongestSuffix;
}

SuffixNumber FromPrefix(std::string_view text, const PlainNumberPrefix& prefix) noexcept {
  if (prefix.length == 0) return {};
  if (prefix.length == text.size()) return {prefix.value, 0};
  const std::string_view suffix = text.substr(prefix.length);
  if (!AtMostTenCharacters(suffix)) return {};
  const int rank = SuffixRank(suffix);
  return {prefix.value, rank < 0 ? 0 : rank};
}

}  // namespace

// The longest prefix that is a plain number is the one the shortest suffix
// leaves, so one scan replaces trying each suffix length in turn.
SuffixNumber SplitSuffixNumber(std::string_view text) noexcept {
  return FromPrefix(text, ScanPlainNumber(text));
}

SuffixNumber SplitAmount(std::string_view text) noexcept {
  const PlainNumberPrefix prefix = ScanPlainNumber(text);
  if (prefix.length == text.size() && prefix.length != 0) return {prefix.value, 0};
  if (text.empty() || text[0] < '0' || text[0] > '9') return {};
  return FromPrefix(text, prefix);
}

}  // namespace tt::numbers

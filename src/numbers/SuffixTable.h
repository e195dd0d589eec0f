#pragma once
// The table of suffix texts that scale a mantissa by powers of 1000, and the
// look-up from a suffix text to its rank (its position in the table).

#include <array>
#include <cstddef>
#include <string_view>

namespace tt::numbers {

inline constexpr int kSuffixCount = 239;
inline constexpr int kTopSuffixRank = kSuffixCount - 1;  // "ZZZZZZZZZZ"

namespace detail {

// Every lettered suffix is one capital letter repeated 2 to 10 times, so all
// of them are views into one block of 26 runs of 10 letters. The five short
// suffixes sit in 10-byte slots of their own, so kRunLength bytes can be read
// from the start of every name.
inline constexpr std::size_t kRunLength = 10;
inline constexpr auto kLetterRuns = [] {
  std::array<char, 26 * kRunLength> runs{};
  for (std::size_t i = 0; i < runs.size(); ++i) runs[i] = static_cast<char>('A' + i / kRunLength);
  return runs;
}();
inline constexpr auto kShortSuffixes = [] {
  std::array<char, 5 * kRunLength> slots{};
  const char letters[] = " KMBT";
  for (std::size_t i = 0; i < 5; ++i) slots[i * kRunLength] = letters[i];
  return slots;
}();

inline constexpr auto MakeSuffixNames() {
  std::array<std::string_view, kSuffixCount> names{};
  for (std::size_t rank = 0; rank < 5; ++rank) names[rank] = std::string_view(kShortSuffixes.data() + rank * kRunLength, 1);
  std::size_t rank = 5;
  for (std::size_t length = 2; length <= kRunLength; ++length)
    for (std::size_t letter = 0; letter < 26; ++letter)
      names[rank++] = std::string_view(kLetterRuns.data() + letter * kRunLength, length);
  return names;
}

}  // namespace detail

// The longest suffix; this many bytes can be read from the start of every
// name in kSuffixNames, so a name can be copied as one fixed-size block.
inline constexpr std::size_t kLongestSuffix = detail::kRunLength;

// Rank i scales by 1000^i: " ", "K", "M", "B", "T", "AA" … "ZZ", "AAA" … "ZZZZZZZZZZ".
inline constexpr std::array<std::string_view, kSuffixCount> kSuffixNames = detail::MakeSuffixNames();

// Rank of a suffix text (exact, case-sensitive), or -1 when it is not in the
// table. Computed from the letter pattern, so it costs a few compares.
constexpr int SuffixRank(std::string_view suffix) noexcept {
  const std::size_t length = suffix.size();
  if (length == 1) {
    switch (suffix[0]) {
      case ' ': return 0;
      case 'K': return 1;
      case 'M': return 2;
      case 'B': return 3;
      case 'T': return 4;
      default: return -1;
    }
  }
  if (length < 2 || length > detail::kRunLength) return -1;
  const char letter = suffix[0];
  if (letter < 'A' || letter > 'Z') return -1;
  for (std::size_t i = 1; i < length; ++i)
    if (suffix[i] != letter) return -1;
  return 5 + 26 * static_cast<int>(length - 2) + (letter - 'A');
}

}  // namespace tt::numbers

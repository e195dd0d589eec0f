#pragma once
// Shared by the number fuzzers: splitting the input into two operands, and
// the checks every result must pass.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numbers/PlainNumber.h"
#include "numbers/SuffixTable.h"

namespace numbers_fuzz {

// The longest text any operation writes: a sign, the 39 digits of the
// largest float (kept whole by the fixed-point display form), and a
// ten-letter suffix. Normalised game quantities stay far below it.
inline constexpr std::size_t kLongestResult = 50;

struct Operands {
  std::string_view first;
  std::string_view second;
};

// "first\nsecond"; without a line feed the second operand is empty.
inline Operands Split(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = all.find('\n');
  if (cut == std::string_view::npos) return {all, {}};
  return {all.substr(0, cut), all.substr(cut + 1)};
}

[[noreturn]] inline void Fail(const char* what, std::string_view a, std::string_view b, std::string_view result) {
  std::fprintf(stderr, "%s: [%.*s] [%.*s] -> [%.*s]\n", what, static_cast<int>(a.size()), a.data(),
               static_cast<int>(b.size()), b.data(), static_cast<int>(result.size()), result.data());
  std::abort();
}

// A suffix-number result: short, and either "0" or a mantissa the split reads
// back followed by a suffix from the table (or the blank), with at most three
// decimals.
inline void CheckLettered(std::string_view a, std::string_view b, std::string_view result) {
  if (result.empty() || result.size() > kLongestResult) Fail("result empty or too long", a, b, result);
  if (result == "0") return;
  const auto scan = tt::numbers::ScanPlainNumber(result);
  if (scan.length == 0) Fail("result has no mantissa", a, b, result);
  const std::string_view suffix = result.substr(scan.length);
  if (!suffix.empty() && tt::numbers::SuffixRank(suffix) <= 0) Fail("result suffix outside the table", a, b, result);
  // Only the whole-number form at the blank suffix writes a zero ("0 ").
  if (scan.value == 0.0f && !suffix.empty()) Fail("lettered zero not written as 0", a, b, result);
  const std::size_t point = result.find('.');
  if (point != std::string_view::npos && scan.length - point > 4 + (suffix.empty() ? 1 : 0))
    Fail("more than three decimals", a, b, result);
}

// Both ways of reading a plain number agree on every text.
inline void CheckScanners(std::string_view text) {
  const auto fast = tt::numbers::ScanPlainNumber(text);
  const auto full = tt::numbers::ScanPlainNumberFullGrammar(text);
  if (fast.length != full.length || !(fast.value == full.value || (fast.length == 0 && full.length == 0)))
    Fail("scanners disagree", text, {}, {});
}

}  // namespace numbers_fuzz

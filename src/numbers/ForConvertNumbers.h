#pragma once
// Arithmetic on the suffix notation in which the game holds every large
// quantity: a mantissa (a float in the en-US form) followed by a suffix from
// `namesMoney` that scales it by a power of 1000 ("12.5K", "3AA", "500 ").
// Subtracting b from a is FormatMoney("-" + b, a).
//
// All operations are reentrant (no shared working state) and never fail.
// Lettered results are the mantissa's display form (7 significant digits,
// then at most 3 decimals, both rounded half away from zero: "1.235K", ".5K")
// followed by the suffix; at the blank suffix they end with a blank ("500 ").
// A zero sum or quotient, and any lettered result whose mantissa rounds to
// zero, is "0" rather than a bare suffix or blank.
//
// Operands outside the notation read as follows:
// - a text no split makes a plain number of ("", " ", "K", "abc", "-") reads
//   as 0 at the blank suffix;
// - a suffix that is not in the table ("5X", a lower-case "5k") is dropped:
//   the mantissa reads at the blank suffix, so "5X" is 5;
// - a plain number beyond the float range reads as the largest float of its
//   sign, and arithmetic that leaves the float range saturates likewise.
//
// Results that would need a suffix past "ZZZZZZZZZZ" stop there at the
// largest shown value, "999.999ZZZZZZZZZZ" ("-999.999ZZZZZZZZZZ" for a
// negative product). ConvertNumbersDivision answers "0" whenever either
// operand reads as zero (not only for "0", "0 ", " " and ""), so it never
// divides by zero; when the divisor's suffix ranks above the dividend's, the
// lettered quotient is scaled down to the blank suffix and then follows the
// blank-suffix rules.

#include <array>
#include <string>
#include <string_view>

#include "numbers/SuffixTable.h"

namespace tt::numbers {

class ForConvertNumbers {
 public:
  // Suffix texts by rank: " ", "K", "M", "B", "T", "AA" … "ZZZZZZZZZZ".
  static constexpr const std::array<std::string_view, kSuffixCount>& namesMoney = kSuffixNames;

  // Rank of a suffix text in namesMoney, or -1 when it is not there.
  static constexpr int SuffixRank(std::string_view suffix) noexcept { return numbers::SuffixRank(suffix); }

  // numberWithLetter + money. money counts only when it is a plain number or
  // begins with a digit; "-" + X plus X is "0".
  static std::string FormatMoney(std::string_view numberWithLetter, std::string_view money);

  // allMoney >= cell, comparing suffix ranks before mantissas (so operands
  // must be normalised: "1500" is not at least "1K").
  static bool IsMoney(std::string_view allMoney, std::string_view cell) noexcept;

  // numberForConvert × factor; the suffix ranks add and the result never
  // steps down ("1K" × 0.5 is ".5K"); at the blank suffix it is truncated to
  // a whole number ("10 ").
  static std::string ConvertNumbersFactor(std::string_view numberForConvert, std::string_view factor);

  // numberForConvert / division. withoutLetters gives a plain number in the
  // general float form ("0.25", "2000", "1E-05"); otherwise a suffix number
  // where a quotient below 1 steps down, and at the blank suffix becomes 1
  // unless isFloatReturn; returnInt truncates a blank-suffix result.
  static std::string ConvertNumbersDivision(std::string_view numberForConvert, std::string_view division,
                                            bool isFloatReturn, bool withoutLetters, bool returnInt);
};

}  // namespace tt::numbers

namespace tt {
using numbers::ForConvertNumbers;
}  // namespace tt

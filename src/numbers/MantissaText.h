#pragma once
// The display form of a suffix number's mantissa (".5", "12.5", "1000") and
// the whole-number form used at the blank suffix.

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/SmallText.h"

namespace tt::numbers {

// Rounds value to 7 significant digits, then to at most 3 decimals (half away
// from zero both times), and appends it without trailing zeros, without a
// point when nothing follows it and without a "0" before the point. A value
// that is zero after rounding appends nothing. value must be finite.
void AppendMantissa(SmallText& out, float value) noexcept;

// Appends the integer part of value truncated toward zero ("-7" for -7.5,
// "0" for -0.5). value must be finite.
void AppendWholeNumber(SmallText& out, float value) noexcept;

// The number the display form of value reads back as: the value after both
// roundings, 0 when it rounds to zero; with its thousandths when it is
// below 1000 in magnitude (0 otherwise). value must be finite.
struct ShownMantissa {
  float value = 0.0f;
  std::uint32_t thousandths = 0;
};
ShownMantissa DisplayedMantissa(float value) noexcept;

// The display form of ±thousandths/1000 (below 1000) and the suffix of
// that rank, as MantissaWithSuffix writes it.
std::string ThousandthsWithSuffix(std::uint32_t thousandths, bool negative, int rank);

// The display form followed by the suffix of that rank, or "0" when the
// value rounds to zero. value must be finite.
std::string MantissaWithSuffix(float value, int rank);

// The whole-number form followed by a blank ("7 ", "-7 "). value must be
// finite.
std::string WholeNumberWithBlank(float value);

}  // namespace tt::numbers

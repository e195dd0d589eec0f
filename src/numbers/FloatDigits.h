#pragma once
// Exact decimal digits of a single-precision float: its value rounded to 7
// significant digits, and its integer part. Computed with integer arithmetic
// on the float's bits, so native and WebAssembly builds give the same digits
// whatever their C library prints.

#include <cstdint>

#include "numbers/SmallText.h"

namespace tt::numbers {

// |value| rounded to 7 significant digits, half away from zero, on the exact
// binary value: digits × 10^(exponent − 6), digits in [1000000, 9999999].
// digits is 0 for a zero value.
struct SevenDigits {
  std::uint32_t digits = 0;
  int exponent = 0;  // decimal exponent of the leading digit
  bool negative = false;
};

// value must be finite.
SevenDigits RoundToSevenDigits(float value) noexcept;

// Appends the decimal digits of the integer part of |value| (truncated toward
// zero), exactly as the float holds it; "0" when |value| < 1. value must be
// finite.
void AppendIntegerPart(SmallText& out, float value) noexcept;

}  // namespace tt::numbers

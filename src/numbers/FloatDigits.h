#pragma once
// Exact decimal digits of a single-precision float: its value rounded to 7
// significant digits, and its integer part. Computed with integer arithmetic
// on the float's bits, so native and WebAssembly builds give the same digits
// whatever their C library prints.

#include <cstdint>
#include <cstring>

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

// value must be finite. Inline: it sits on every formatting path, and
// returning the struct across a call costs more than computing it.
inline SevenDigits RoundToSevenDigits(float value) noexcept;

// Appends the decimal digits of the integer part of |value| (truncated toward
// zero), exactly as the float holds it; "0" when |value| < 1. value must be
// finite.
void AppendIntegerPart(SmallText& out, float value) noexcept;

namespace detail {

// floor(mantissa × 2^exponent2 × 10^k) and whether the dropped fraction is at
// least one half.
struct Scaled {
  std::uint64_t floor;
  bool halfOrMore;
};

// The magnitudes that need 128-bit intermediates (below about 1e-11 and from
// 1e7 up).
Scaled ScaleWide(std::uint32_t mantissa, int exponent2, int k) noexcept;

inline constexpr std::uint64_t kPow5[18] = {1ull,           5ull,           25ull,          125ull,
                                            625ull,         3125ull,        15625ull,       78125ull,
                                            390625ull,      1953125ull,     9765625ull,     48828125ull,
                                            244140625ull,   1220703125ull,  6103515625ull,  30517578125ull,
                                            152587890625ull, 762939453125ull};

inline Scaled Scale(std::uint32_t mantissa, int exponent2, int k) noexcept {
  if (k < 0 || k > 17) return ScaleWide(mantissa, exponent2, k);
  // 10^k = 5^k × 2^k, and 5^17 × 2^24 < 2^64.
  const std::uint64_t x = mantissa * kPow5[k];
  const int shift = exponent2 + k;
  if (shift >= 0) return {x << shift, false};
  const int s = -shift;
  if (s >= 64) return {0, false};
  return {x >> s, ((x >> (s - 1)) & 1u) != 0};
}

}  // namespace detail

inline SevenDigits RoundToSevenDigits(float value) noexcept {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);  // the web build's library has no std::bit_cast
  const bool negative = (bits >> 31) != 0;
  const std::uint32_t biased = (bits >> 23) & 0xFFu;
  std::uint32_t mantissa = bits & 0x7FFFFFu;
  int exponent2 = -149;
  if (biased != 0) {
    mantissa |= 0x800000u;
    exponent2 = static_cast<int>(biased) - 150;
  }
  if (mantissa == 0) return {0, 0, negative};
  const int log2 = exponent2 + (31 - __builtin_clz(mantissa));
  // floor(log2 × log10(2)): the decimal exponent or one below it.
  int exponent = (log2 * 315653) >> 20;
  const detail::Scaled scaled = detail::Scale(mantissa, exponent2, 6 - exponent);
  constexpr std::uint64_t kTenMillion = 10000000;
  std::uint64_t digits;
  if (scaled.floor >= kTenMillion) {
    // One digit too many: the dropped part is (floor mod 10) plus a fraction
    // below one, so it reaches one half exactly when that digit is 5 or more.
    digits = scaled.floor / 10 + (scaled.floor % 10 >= 5 ? 1 : 0);
    ++exponent;
  } else {
    digits = scaled.floor + (scaled.halfOrMore ? 1 : 0);
  }
  if (digits >= kTenMillion) {
    digits /= 10;
    ++exponent;
  }
  return {static_cast<std::uint32_t>(digits), exponent, negative};
}

}  // namespace tt::numbers

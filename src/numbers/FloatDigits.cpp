#include "numbers/FloatDigits.h"

#include <cstring>

namespace tt::numbers {
namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t Pow10U64(int n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

constexpr u128 Pow5(int n) {
  u128 p = 1;
  while (n-- > 0) p *= 5;
  return p;
}

constexpr u128 Pow10(int n) {
  u128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// |value| = mantissa × 2^exponent2, mantissa < 2^24.
struct Binary {
  std::uint32_t mantissa;
  int exponent2;
  bool negative;
};

Binary Decompose(float value) noexcept {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);  // the web build's library has no std::bit_cast
  const std::uint32_t biased = (bits >> 23) & 0xFFu;
  const std::uint32_t fraction = bits & 0x7FFFFFu;
  if (biased == 0) return {fraction, -149, (bits >> 31) != 0};
  return {fraction | 0x800000u, static_cast<int>(biased) - 150, (bits >> 31) != 0};
}

// floor(|value| × 10^k) and whether the dropped fraction is at least one half.
// The callers pick k so that the floor has 7 or 8 digits; the bounds keep
// every intermediate inside 128 bits for every float.
struct Scaled {
  std::uint64_t floor;
  bool halfOrMore;
};

Scaled ScaleByPowerOfTen(std::uint32_t mantissa, int exponent2, int k) noexcept {
  if (k >= 0) {
    const int shift = exponent2 + k;  // 10^k = 5^k × 2^k
    if (k <= 17) {
      // 5^17 × 2^24 < 2^64: the common magnitudes stay in 64 bits.
      constexpr std::uint64_t kPow5[18] = {1ull, 5ull, 25ull, 125ull, 625ull, 3125ull,
                                           15625ull, 78125ull, 390625ull, 1953125ull,
                                           9765625ull, 48828125ull, 244140625ull,
                                           1220703125ull, 6103515625ull, 30517578125ull,
                                           152587890625ull, 762939453125ull};
      const std::uint64_t x = mantissa * kPow5[k];
      if (shift >= 0) return {x << shift, false};
      const int s = -shift;
      if (s >= 64) return {0, false};
      return {x >> s, ((x >> (s - 1)) & 1u) != 0};
    }
    const u128 x = static_cast<u128>(mantissa) * Pow5(k);
    if (shift >= 0) return {static_cast<std::uint64_t>(x << shift), false};
    const int s = -shift;
    if (s >= 128) return {0, false};
    return {static_cast<std::uint64_t>(x >> s), ((x >> (s - 1)) & 1u) != 0};
  }
  // Large values are whole numbers: divide by 10^-k.
  const u128 x = static_cast<u128>(mantissa) << exponent2;
  const u128 divisor = Pow10(-k);
  const u128 remainder = x % divisor;
  return {static_cast<std::uint64_t>(x / divisor), remainder >= divisor - remainder};
}

}  // namespace

SevenDigits RoundToSevenDigits(float value) noexcept {
  const Binary b = Decompose(value);
  if (b.mantissa == 0) return {0, 0, b.negative};
  const int log2 = b.exponent2 + (31 - __builtin_clz(b.mantissa));
  // floor(log2 × log10(2)): the decimal exponent or one below it.
  int exponent = (log2 * 315653) >> 20;
  const Scaled scaled = ScaleByPowerOfTen(b.mantissa, b.exponent2, 6 - exponent);
  constexpr std::uint64_t kTenMillion = Pow10U64(7);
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
  return {static_cast<std::uint32_t>(digits), exponent, b.negative};
}

void AppendIntegerPart(SmallText& out, float value) noexcept {
  const Binary b = Decompose(value);
  u128 integer;
  if (b.exponent2 >= 0) {
    integer = static_cast<u128>(b.mantissa) << b.exponent2;
  } else if (b.exponent2 > -32) {
    integer = b.mantissa >> -b.exponent2;
  } else {
    integer = 0;
  }
  char digits[40];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + static_cast<int>(integer % 10));
    integer /= 10;
  } while (integer != 0);
  while (count > 0) out.Push(digits[--count]);
}

}  // namespace tt::numbers

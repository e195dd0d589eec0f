#include "numbers/FloatDigits.h"

namespace tt::numbers {
namespace {

using u128 = unsigned __int128;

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

}  // namespace

// The callers pick k so that the floor has 7 or 8 digits; for every float
// that keeps mantissa × 5^k and mantissa × 2^exponent2 inside 128 bits.
detail::Scaled detail::ScaleWide(std::uint32_t mantissa, int exponent2, int k) noexcept {
  if (k >= 0) {
    const u128 x = static_cast<u128>(mantissa) * Pow5(k);
    const int shift = exponent2 + k;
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

void AppendIntegerPart(SmallText& out, float value) noexcept {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const std::uint32_t biased = (bits >> 23) & 0xFFu;
  if (biased < 127) {  // below 1, subnormals included
    out.Push('0');
    return;
  }
  const std::uint32_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
  const int exponent2 = static_cast<int>(biased) - 150;
  u128 integer = exponent2 >= 0 ? static_cast<u128>(mantissa) << exponent2 : mantissa >> -exponent2;
  char digits[40];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + static_cast<int>(integer % 10));
    integer /= 10;
  } while (integer != 0);
  while (count > 0) out.Push(digits[--count]);
}

}  // namespace tt::numbers

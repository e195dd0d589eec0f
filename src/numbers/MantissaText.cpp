#include "numbers/MantissaText.h"

#include <cstdint>

#include "numbers/FloatDigits.h"

namespace tt::numbers {
namespace {

constexpr std::uint32_t kPow10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

void AppendUnsigned(SmallText& out, std::uint32_t n) noexcept {
  char digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (count > 0) out.Push(digits[--count]);
}

}  // namespace

void AppendMantissa(SmallText& out, float value) noexcept {
  const SevenDigits d = RoundToSevenDigits(value);
  if (d.digits == 0) return;
  const int decimals = 6 - d.exponent;  // digits after the point in the 7-digit form
  if (decimals <= 0) {
    // A whole number of 7 or more digits: the digits, then zeros.
    if (d.negative) out.Push('-');
    AppendUnsigned(out, d.digits);
    for (int i = 0; i < -decimals; ++i) out.Push('0');
    return;
  }
  std::uint32_t thousandths;  // the value in units of 0.001
  if (decimals > 3) {
    const int drop = decimals - 3;
    if (drop > 7) return;  // below 0.0001 after the first rounding: rounds to zero
    const std::uint32_t divisor = kPow10[drop];
    const std::uint32_t remainder = d.digits % divisor;
    thousandths = d.digits / divisor + (remainder >= divisor - remainder ? 1 : 0);
    if (thousandths == 0) return;
  } else {
    thousandths = d.digits * kPow10[3 - decimals];
  }
  if (d.negative) out.Push('-');
  const std::uint32_t integer = thousandths / 1000;
  std::uint32_t fraction = thousandths % 1000;
  if (integer != 0) AppendUnsigned(out, integer);
  if (fraction == 0) return;
  out.Push('.');
  out.Push(static_cast<char>('0' + fraction / 100));
  fraction %= 100;
  if (fraction == 0) return;
  out.Push(static_cast<char>('0' + fraction / 10));
  fraction %= 10;
  if (fraction != 0) out.Push(static_cast<char>('0' + fraction));
}

void AppendWholeNumber(SmallText& out, float value) noexcept {
  if (value <= -1.0f) out.Push('-');
  AppendIntegerPart(out, value);
}

}  // namespace tt::numbers

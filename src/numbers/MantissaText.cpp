#include "numbers/MantissaText.h"

#include <cstdint>

#include "numbers/FloatDigits.h"

namespace tt::numbers {
namespace {

// Drops the last digits of n, rounding half away from zero.
template <std::uint32_t kDivisor>
std::uint32_t DropDigits(std::uint32_t n) noexcept {
  const std::uint32_t remainder = n % kDivisor;
  return n / kDivisor + (remainder >= kDivisor - remainder ? 1 : 0);
}

int DigitCount(std::uint32_t n) noexcept {
  int count = 1;
  while (n >= 10) {
    n /= 10;
    ++count;
  }
  return count;
}

// Digits are written back to front in place, two at a time.
void AppendUnsigned(SmallText& out, std::uint32_t n) noexcept {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  const int count = n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : DigitCount(n);
  char* at = out.Extend(static_cast<std::size_t>(count));
  if (at == nullptr) return;
  char* p = at + count;
  while (n >= 100) {
    const std::uint32_t pair = n % 100;
    n /= 100;
    *--p = kPairs[2 * pair + 1];
    *--p = kPairs[2 * pair];
  }
  if (n >= 10) {
    *--p = kPairs[2 * n + 1];
    *--p = kPairs[2 * n];
  } else {
    *--p = static_cast<char>('0' + n);
  }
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
  // The value in units of 0.001; constant divisors keep the second rounding
  // to multiplications.
  std::uint32_t thousandths;
  switch (decimals) {
    case 1: thousandths = d.digits * 100; break;
    case 2: thousandths = d.digits * 10; break;
    case 3: thousandths = d.digits; break;
    case 4: thousandths = DropDigits<10>(d.digits); break;
    case 5: thousandths = DropDigits<100>(d.digits); break;
    case 6: thousandths = DropDigits<1000>(d.digits); break;
    case 7: thousandths = DropDigits<10000>(d.digits); break;
    case 8: thousandths = DropDigits<100000>(d.digits); break;
    case 9: thousandths = DropDigits<1000000>(d.digits); break;
    case 10: thousandths = DropDigits<10000000>(d.digits); break;
    default: return;  // below 0.0001 after the first rounding: rounds to zero
  }
  if (thousandths == 0) return;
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

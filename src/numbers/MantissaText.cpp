#include "numbers/MantissaText.h"

#include <cstdint>
#include <cstring>

#include "numbers/FloatDigits.h"
#include "numbers/PlainNumber.h"
#include "numbers/SuffixTable.h"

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

// Digit pairs, for writing numbers back to front two digits at a time.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

[[gnu::always_inline]] inline char* WriteUnsigned(char* at, std::uint32_t n) noexcept;

void AppendUnsigned(SmallText& out, std::uint32_t n) noexcept {
  char* const at = out.Extend(10);
  if (at == nullptr) return;
  out.Shrink(10 - static_cast<std::size_t>(WriteUnsigned(at, n) - at));
}

// The 7-digit value in units of 0.001, rounded half away from zero; 0 when
// it rounds to zero. decimals (digits after the point in the 7-digit form)
// is 1 or more; constant divisors keep the rounding to multiplications.
[[gnu::always_inline]] inline std::uint32_t Thousandths(std::uint32_t digits, int decimals) noexcept {
  switch (decimals) {
    case 1: return digits * 100;
    case 2: return digits * 10;
    case 3: return digits;
    case 4: return DropDigits<10>(digits);
    case 5: return DropDigits<100>(digits);
    case 6: return DropDigits<1000>(digits);
    case 7: return DropDigits<10000>(digits);
    case 8: return DropDigits<100000>(digits);
    case 9: return DropDigits<1000000>(digits);
    case 10: return DropDigits<10000000>(digits);
    default: return 0;  // below 0.0001 after the first rounding
  }
}

// Up to 3 fraction digits ("5", "25", "125") without trailing zeros, for a
// fraction of 1 … 999 thousandths; all three are written, the count kept.
[[gnu::always_inline]] inline char* WriteFraction(char* at, std::uint32_t fraction) noexcept {
  const std::uint32_t first = fraction / 100;
  const std::uint32_t second = fraction / 10 % 10;
  const std::uint32_t third = fraction % 10;
  at[0] = static_cast<char>('0' + first);
  at[1] = static_cast<char>('0' + second);
  at[2] = static_cast<char>('0' + third);
  return at + (third != 0 ? 3 : second != 0 ? 2 : 1);
}

// n written at `at` (room for 10 digits); returns one past the last digit.
inline char* WriteUnsigned(char* at, std::uint32_t n) noexcept {
  const int count = n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : DigitCount(n);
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
  return at + count;
}

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first character is the lowest byte");

// Texts for 0 … 999 packed in words, as the tables below hold them.
constexpr std::uint32_t PackedDigits(std::uint32_t n, bool leadingZeros) {
  const char digits[3] = {static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                          static_cast<char>('0' + n % 10)};
  std::uint32_t skip = 0;
  while (!leadingZeros && skip < 3 && digits[skip] == '0') ++skip;
  std::uint32_t word = 0;
  for (std::uint32_t i = skip; i < 3; ++i) word |= static_cast<std::uint32_t>(digits[i]) << (8 * (i - skip));
  return word | (3 - skip) << 24;
}

// n without leading zeros (nothing for 0) in the low 3 bytes, its length in
// the top byte.
constexpr auto kWholeDigits = [] {
  std::array<std::uint32_t, 1000> t{};
  for (std::uint32_t n = 0; n < 1000; ++n) t[n] = PackedDigits(n, false);
  return t;
}();

// "." and the thousandths without trailing zeros (".5", ".25", ".125"),
// nothing for 0.
constexpr auto kFractionDigits = [] {
  std::array<std::uint32_t, 1000> t{};
  for (std::uint32_t n = 1; n < 1000; ++n) {
    std::uint32_t digits = PackedDigits(n, true) & 0xFFFFFFu;
    std::uint32_t size = 3;
    while (size > 1 && (digits >> (8 * (size - 1))) == '0') digits &= ~(0xFFu << (8 * --size));
    t[n] = '.' | digits << 8;
  }
  return t;
}();

constexpr std::uint32_t ByteSize(std::uint32_t word) { return word == 0 ? 0 : 4 - static_cast<std::uint32_t>(__builtin_clz(word)) / 8; }

// Every suffix as words: its first 8 characters and the 2 after them.
struct SuffixWords {
  std::uint64_t low;
  std::uint64_t high;
  std::uint32_t size;
};

constexpr auto kSuffixWords = [] {
  std::array<SuffixWords, kSuffixCount> words{};
  for (int rank = 0; rank < kSuffixCount; ++rank) {
    const std::string_view name = kSuffixNames[rank];
    SuffixWords w{0, 0, static_cast<std::uint32_t>(name.size())};
    for (std::size_t i = 0; i < name.size(); ++i) {
      const std::uint64_t c = static_cast<unsigned char>(name[i]);
      if (i < 8)
        w.low |= c << (8 * i);
      else
        w.high |= c << (8 * (i - 8));
    }
    words[rank] = w;
  }
  return words;
}();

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
  const std::uint32_t thousandths = Thousandths(d.digits, decimals);
  if (thousandths == 0) return;
  // At most "-999999.999".
  char* const at = out.Extend(11);
  if (at == nullptr) return;
  char* p = at;
  *p = '-';
  p += d.negative ? 1 : 0;
  const std::uint32_t integer = thousandths / 1000;
  const std::uint32_t fraction = thousandths % 1000;
  if (integer != 0) p = WriteUnsigned(p, integer);
  if (fraction != 0) {
    *p++ = '.';
    p = WriteFraction(p, fraction);
  }
  out.Shrink(11 - static_cast<std::size_t>(p - at));
}

ShownMantissa DisplayedMantissa(float value) noexcept {
  // Between 1 and 1000, where the game's mantissas sit, the decade is found
  // by exact compares and value × 10^(6 − decade) is exact in a double, so
  // both roundings are integer steps on the exact value.
  const float magnitude = value < 0.0f ? -value : value;
  if (magnitude >= 1.0f && magnitude < 1000.0f) {
    const double x = static_cast<double>(magnitude);
    std::uint32_t thousandths = 0;
    bool carried = false;
    if (magnitude < 10.0f) {
      const auto digits = static_cast<std::uint32_t>(x * 1e6 + 0.5);
      carried = digits >= 10000000u;
      thousandths = DropDigits<1000>(digits);
    } else if (magnitude < 100.0f) {
      const auto digits = static_cast<std::uint32_t>(x * 1e5 + 0.5);
      carried = digits >= 10000000u;
      thousandths = DropDigits<100>(digits);
    } else {
      const auto digits = static_cast<std::uint32_t>(x * 1e4 + 0.5);
      carried = digits >= 10000000u;
      thousandths = DropDigits<10>(digits);
    }
    // A carry into the next decade rounds again at 7 digits of it: the
    // general path below takes it.
    if (!carried && thousandths < 1000000) {
      const float shown = static_cast<float>(thousandths) / 1000.0f;
      return {value < 0.0f ? -shown : shown, thousandths};
    }
  }
  const SevenDigits d = RoundToSevenDigits(value);
  if (d.digits == 0) return {};
  const int decimals = 6 - d.exponent;
  if (decimals >= 1) {
    const std::uint32_t thousandths = Thousandths(d.digits, decimals);
    if (thousandths == 0) return {};
    // The parse divides the written digits by a power of ten; both are exact
    // floats here, so this quotient of the same number is the same float.
    if (thousandths < 1000000) {
      const float shown = static_cast<float>(thousandths) / 1000.0f;
      return {d.negative ? -shown : shown, thousandths};
    }
  }
  SmallText text;
  AppendMantissa(text, value);
  return {ScanPlainNumber(text.View()).value, 0};
}

std::string ThousandthsWithSuffix(std::uint32_t thousandths, bool negative, int rank) {
  // The sign, the integer digits and the fraction come from tables and the
  // suffix from its words, put together in two registers and stored at
  // once, with no loop or branch over the digits.
  const std::uint32_t integer = thousandths / 1000;
  const std::uint32_t sign = negative ? 1 : 0;
  const std::uint32_t whole = kWholeDigits[integer];
  const std::uint32_t wholeSize = whole >> 24;
  const std::uint32_t fraction = kFractionDigits[thousandths % 1000];
  const std::uint32_t size = sign + wholeSize + ByteSize(fraction);  // 1 … 8
  const std::uint64_t mantissa = (negative ? std::uint64_t{'-'} : 0) | std::uint64_t{whole & 0xFFFFFFu} << (8 * sign) |
                                 std::uint64_t{fraction} << (8 * (sign + wholeSize));
  const SuffixWords& suffix = kSuffixWords[static_cast<std::size_t>(rank)];
  const std::size_t total = size + suffix.size;
  // The text as 16 bytes: mantissa, then the suffix shifted past it.
  const std::uint32_t shift = 8 * size;  // 8 … 64
  const std::uint64_t low = mantissa | (shift < 64 ? suffix.low << shift : 0);
  const std::uint64_t high = suffix.low >> (64 - shift) | ((suffix.high << (shift - 1)) << 1);
  if (total <= kInlineString) {
    char block[16];
    std::memcpy(block, &low, 8);
    std::memcpy(block + 8, &high, 8);
    return StringOfBlock(block, total);
  }
  char block[8 + kLongestSuffix];
  std::memcpy(block, &mantissa, 8);
  std::memcpy(block + size, kSuffixNames[static_cast<std::size_t>(rank)].data(), kLongestSuffix);
  return std::string(block, total);
}

std::string MantissaWithSuffix(float value, int rank) {
  const SevenDigits d = RoundToSevenDigits(value);
  const int decimals = 6 - d.exponent;
  if (d.digits != 0 && decimals >= 1) {
    // The usual case, a mantissa below 1000 after rounding.
    const std::uint32_t thousandths = Thousandths(d.digits, decimals);
    if (thousandths == 0) return std::string("0");
    if (thousandths < 1000000) return ThousandthsWithSuffix(thousandths, d.negative, rank);
  }
  SmallText text;
  AppendMantissa(text, value);
  if (text.Empty()) return std::string("0");
  text.Append(kSuffixNames[rank]);
  return text.Str();
}

std::string WholeNumberWithBlank(float value) {
  const float magnitude = value < 0.0f ? -value : value;
  if (magnitude < 4294967296.0f) {
    // Below 2^32 the conversion truncates exactly.
    char block[kStringBlock + 16];
    std::memset(block, 0, kStringBlock);
    char* p = block;
    *p = '-';
    p += value <= -1.0f ? 1 : 0;
    p = WriteUnsigned(p, static_cast<std::uint32_t>(magnitude));
    *p++ = ' ';
    return StringOfBlock(block, static_cast<std::size_t>(p - block));
  }
  SmallText text;
  AppendWholeNumber(text, value);
  text.Push(' ');
  return text.Str();
}

void AppendWholeNumber(SmallText& out, float value) noexcept {
  if (value <= -1.0f) out.Push('-');
  AppendIntegerPart(out, value);
}

}  // namespace tt::numbers

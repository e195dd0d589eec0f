/*
 * Adds, compares, multiplies and divides amounts written as a number and a suffix, where one
 * suffix rank is a factor of 1000. Each operand is split into a float mantissa and a rank. The
 * arithmetic runs on the mantissas, the ranks are aligned or combined, and steps of 1000 then
 * bring the mantissa into range before it is turned back into text.
 */
#include "numbers/ForConvertNumbers.h"

#include <cfloat>
#include <limits>

#include "numbers/GeneralFloat.h"
#include "numbers/MantissaText.h"
#include "numbers/SmallText.h"
#include "numbers/SuffixSplit.h"

namespace tt::numbers {
namespace {

constexpr float kThousand = 1000.0f;

float Saturate(float value) noexcept {
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return value;
}

// 10^(3 × steps) as the nearest float; infinite from 10^39 on, which divides
// any finite mantissa down to zero.
float PowerOfThousand(int steps) noexcept {
  // steps must not be negative; FormatMoney passes the larger rank minus the smaller.
  constexpr float kPowers[13] = {1e0f,  1e3f,  1e6f,  1e9f,  1e12f, 1e15f, 1e18f,
                                 1e21f, 1e24f, 1e27f, 1e30f, 1e33f, 1e36f};
  return steps < 13 ? kPowers[steps] : std::numeric_limits<float>::infinity();
}

std::string TopValue(bool negative) {
  return negative ? std::string("-999.999ZZZZZZZZZZ") : std::string("999.999ZZZZZZZZZZ");
}

// Display form + suffix; "0" when the mantissa rounds to zero.
std::string Lettered(float value, int rank) { return MantissaWithSuffix(value, rank); }

std::string WholeAtBlank(float value) { return WholeNumberWithBlank(value); }

}  // namespace

std::string ForConvertNumbers::FormatMoney(std::string_view numberWithLetter, std::string_view money) {
  // Compares the texts before any parsing, so equal amounts cancel without rounding. The size test
  // comes first and guarantees a first character to read.
  if (numberWithLetter.size() == money.size() + 1 && numberWithLetter[0] == '-' &&
      numberWithLetter.substr(1) == money)
    return std::string("0");
  const SuffixNumber a = SplitSuffixNumber(numberWithLetter);
  const SuffixNumber b = SplitAmount(money);

  float value;
  int rank;
  // The operand of lower rank is scaled down to the higher one: "1.5M" plus "500K" is 1.5 + 500 /
  // 1000 = 2 at rank 2.
  if (a.rank > b.rank) {
    value = a.mantissa + b.mantissa / PowerOfThousand(a.rank - b.rank);
    rank = a.rank;
  } else if (a.rank < b.rank) {
    value = a.mantissa / PowerOfThousand(b.rank - a.rank) + b.mantissa;
    rank = b.rank;
  } else {
    value = a.mantissa + b.mantissa;
    rank = b.rank;
  }
  value = Saturate(value);

  if (value >= kThousand) {
    do {
      value /= kThousand;
      if (++rank > kTopSuffixRank) return TopValue(false);
    } while (value >= kThousand);
  } else if (value < 1.0f && rank > 0) {
    // One step only: a negative or tiny value stays below 1.
    value = Saturate(value * kThousand);
    // "-500K" plus "1M" gives .5 at rank 2, which becomes 500 at rank 1.
    --rank;
  }
  return Lettered(value, rank);
}

bool ForConvertNumbers::IsMoney(std::string_view allMoney, std::string_view cell) noexcept {
  const SuffixNumber have = SplitSuffixNumber(allMoney);
  const SuffixNumber need = SplitSuffixNumber(cell);
  if (have.rank != need.rank) return have.rank > need.rank;
  return have.mantissa >= need.mantissa;
}

std::string ForConvertNumbers::ConvertNumbersFactor(std::string_view numberForConvert, std::string_view factor) {
  const SuffixNumber x = SplitSuffixNumber(numberForConvert);
  const SuffixNumber y = SplitSuffixNumber(factor);
  float product = Saturate(x.mantissa * y.mantissa);
  int rank = x.rank + y.rank;
  // Ends only because the product was saturated: infinity divided by 1000 stays infinite. "900K"
  // times "2M" is 1800 at rank 3, then 1.8 at rank 4.
  while (product >= kThousand) {
    product /= kThousand;
    ++rank;
  }
  if (rank > kTopSuffixRank) return product == 0.0f ? std::string("0") : TopValue(product < 0.0f);
  if (rank == 0) return WholeAtBlank(product);
  return Lettered(product, rank);
}

std::string ForConvertNumbers::ConvertNumbersDivision(std::string_view numberForConvert, std::string_view division,
                                                      bool isFloatReturn, bool withoutLetters, bool returnInt) {
  const SuffixNumber x = SplitSuffixNumber(numberForConvert);
  SuffixNumber y = SplitSuffixNumber(division);
  // Must precede the stepping below, where a zero quotient would reach rank 0 and be raised to 1
  // unless isFloatReturn is set.
  if (x.mantissa == 0.0f || y.mantissa == 0.0f) return std::string("0");
  // Same amount, one rank lower: "1K" becomes 1000 at rank 0, so "5K" / "1K" starts as .005 at
  // rank 1 and steps to 5 at rank 0.
  if (y.mantissa == 1.0f && y.rank > 0) {
    y.mantissa = kThousand;
    --y.rank;
  }
  float quotient = Saturate(x.mantissa / y.mantissa);

  if (withoutLetters) {
    for (int i = x.rank; i > y.rank; --i) quotient = Saturate(quotient * kThousand);
    for (int i = y.rank; i > x.rank; --i) quotient /= kThousand;
    SmallText text;
    AppendGeneralFloat(text, quotient);
    return text.Str();
  }

  int rank = x.rank - y.rank;
  // A negative rank has no suffix, so "500" / "2K" goes from 250 at rank -1 to .25 at rank 0.
  for (; rank < 0; ++rank) quotient /= kThousand;
  while (quotient < 1.0f) {
    if (rank == 0) {
      if (!isFloatReturn) quotient = 1.0f;
      break;
    }
    quotient = Saturate(quotient * kThousand);
    --rank;
  }
  if (returnInt && rank == 0) return WholeAtBlank(quotient);
  return Lettered(quotient, rank);
}

}  // namespace tt::numbers

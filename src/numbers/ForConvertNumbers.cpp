/*
 * Joins the text form of suffix numbers to the shared arithmetic: operands are split into mantissa
 * and rank, handed over as Parts, and the result is written back as text. IsMoney compares the
 * split pairs itself, and no state is kept between calls.
 */
#include "numbers/ForConvertNumbers.h"

#include "numbers/GeneralFloat.h"
#include "numbers/SmallText.h"
#include "numbers/SuffixSplit.h"
#include "numbers/SuffixValue.h"

// The texts are split here and the arithmetic is SuffixValue's, so a text
// and a held value are worked out by the one implementation.

namespace tt::numbers {
namespace {

SuffixValue::Parts PartsOf(const SuffixNumber& n) noexcept { return {n.mantissa, n.rank}; }

}  // namespace

std::string ForConvertNumbers::FormatMoney(std::string_view numberWithLetter, std::string_view money) {
  // Equal texts cancel before any parsing, so "-5K" plus "5K" is "0". The size test comes first
  // because it also guarantees that character 0 exists.
  if (numberWithLetter.size() == money.size() + 1 && numberWithLetter[0] == '-' &&
      numberWithLetter.substr(1) == money)
    return std::string("0");
  return SuffixValue::AddParts(PartsOf(SplitSuffixNumber(numberWithLetter)), PartsOf(SplitAmount(money))).Text();
}

bool ForConvertNumbers::IsMoney(std::string_view allMoney, std::string_view cell) noexcept {
  const SuffixNumber have = SplitSuffixNumber(allMoney);
  const SuffixNumber need = SplitSuffixNumber(cell);
  // Different ranks settle it alone: "2K" (rank 1) covers "999 " (rank 0) although 2 < 999.
  if (have.rank != need.rank) return have.rank > need.rank;
  return have.mantissa >= need.mantissa;
}

std::string ForConvertNumbers::ConvertNumbersFactor(std::string_view numberForConvert, std::string_view factor) {
  return SuffixValue::MultiplyParts(PartsOf(SplitSuffixNumber(numberForConvert)), PartsOf(SplitSuffixNumber(factor)))
      .Text();
}

std::string ForConvertNumbers::ConvertNumbersDivision(std::string_view numberForConvert, std::string_view division,
                                                      bool isFloatReturn, bool withoutLetters, bool returnInt) {
  const SuffixValue::Parts x = PartsOf(SplitSuffixNumber(numberForConvert));
  const SuffixValue::Parts y = PartsOf(SplitSuffixNumber(division));
  if (withoutLetters) {
    // Must precede PlainQuotientParts, so that a zero divisor never reaches it; the lettered path
    // leaves zero operands to DivideParts.
    if (x.mantissa == 0.0f || y.mantissa == 0.0f) return std::string("0");
    SmallText text;
    AppendGeneralFloat(text, SuffixValue::PlainQuotientParts(x, y));
    return text.Str();
  }
  return SuffixValue::DivideParts(x, y, isFloatReturn, returnInt).Text();
}

}  // namespace tt::numbers

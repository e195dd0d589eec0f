#include "numbers/SuffixValue.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "numbers/MantissaText.h"
#include "numbers/SuffixSplit.h"
#include "numbers/SuffixTable.h"

namespace tt::numbers {
namespace {

constexpr float kThousand = 1000.0f;
constexpr float kTopMantissa = 999.999f;  // "999.999ZZZZZZZZZZ", the largest shown value

using Outcome = SuffixValue::Outcome;
using Form = Outcome::Form;

float Saturate(float value) noexcept {
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return value;
}

// 10^(3 × steps) as the nearest float; infinite from 10^39 on, which divides
// any finite mantissa down to zero.
float PowerOfThousand(int steps) noexcept {
  constexpr float kPowers[13] = {1e0f,  1e3f,  1e6f,  1e9f,  1e12f, 1e15f, 1e18f,
                                 1e21f, 1e24f, 1e27f, 1e30f, 1e33f, 1e36f};
  return steps < 13 ? kPowers[steps] : std::numeric_limits<float>::infinity();
}

Outcome Top(bool negative) noexcept { return {negative ? -kTopMantissa : kTopMantissa, kTopSuffixRank, Form::kLettered}; }
Outcome Lettered(float value, int rank) noexcept { return {value, rank, Form::kLettered}; }
Outcome WholeAtBlank(float value) noexcept { return {value, 0, Form::kWhole}; }

}  // namespace

std::string SuffixValue::Outcome::Text() const {
  return form == Form::kWhole ? WholeNumberWithBlank(value) : MantissaWithSuffix(value, rank);
}

SuffixValue SuffixValue::FromOutcome(const Outcome& outcome) noexcept {
  SuffixValue v;
  if (outcome.form == Form::kWhole) {
    // The text keeps the integer part, and "0 " for anything above -1.
    const float whole = std::trunc(outcome.value);
    v.mantissa_ = whole == 0.0f ? 0.0f : whole;
    v.written_ = v.mantissa_;
    v.whole_ = true;
    return v;
  }
  const ShownMantissa display = DisplayedMantissa(outcome.value);
  const float shown = display.value;
  if (shown == 0.0f) return v;  // written "0"
  v.mantissa_ = shown;
  v.thousandths_ = display.thousandths;
  // Past 7 integer digits the shown digits need not come back from the
  // number they read as, so the text is written from the unrounded value.
  v.written_ = outcome.value;
  v.rank_ = static_cast<std::int16_t>(outcome.rank);
  // A blank-suffix text is a plain number; a lettered one counts as money
  // when it begins with a digit.
  v.amount_ = outcome.rank == 0 || shown >= 1.0f;
  return v;
}

std::string SuffixValue::Text() const {
  if (thousandths_ != 0) return ThousandthsWithSuffix(thousandths_, mantissa_ < 0.0f, rank_);
  return whole_ ? WholeNumberWithBlank(written_) : MantissaWithSuffix(written_, rank_);
}

SuffixValue SuffixValue::Parse(std::string_view text) noexcept {
  const PlainNumberPrefix prefix = ScanPlainNumber(text);
  const SuffixNumber split = detail::FromPrefix(text, prefix);
  SuffixValue v;
  v.mantissa_ = split.mantissa;
  v.written_ = split.mantissa;
  v.rank_ = static_cast<std::int16_t>(split.rank);
  v.amount_ = (prefix.length == text.size() && prefix.length != 0) || (!text.empty() && text[0] >= '0' && text[0] <= '9');
  return v;
}

Outcome SuffixValue::AddParts(Parts a, Parts b) noexcept {
  float value;
  int rank;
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
      if (++rank > kTopSuffixRank) return Top(false);
    } while (value >= kThousand);
  } else if (value < 1.0f && rank > 0) {
    // One step only: a negative or tiny value stays below 1.
    value = Saturate(value * kThousand);
    --rank;
  }
  return Lettered(value, rank);
}

Outcome SuffixValue::MultiplyParts(Parts x, Parts y) noexcept {
  float product = Saturate(x.mantissa * y.mantissa);
  int rank = x.rank + y.rank;
  while (product >= kThousand) {
    product /= kThousand;
    ++rank;
  }
  if (rank > kTopSuffixRank) return product == 0.0f ? Lettered(0.0f, 0) : Top(product < 0.0f);
  if (rank == 0) return WholeAtBlank(product);
  return Lettered(product, rank);
}

Outcome SuffixValue::DivideParts(Parts x, Parts y, bool isFloatReturn, bool returnInt) noexcept {
  if (x.mantissa == 0.0f || y.mantissa == 0.0f) return Lettered(0.0f, 0);
  if (y.mantissa == 1.0f && y.rank > 0) {
    y.mantissa = kThousand;
    --y.rank;
  }
  float quotient = Saturate(x.mantissa / y.mantissa);
  int rank = x.rank - y.rank;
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

float SuffixValue::PlainQuotientParts(Parts x, Parts y) noexcept {
  if (x.mantissa == 0.0f || y.mantissa == 0.0f) return 0.0f;
  if (y.mantissa == 1.0f && y.rank > 0) {
    y.mantissa = kThousand;
    --y.rank;
  }
  float quotient = Saturate(x.mantissa / y.mantissa);
  for (int i = x.rank; i > y.rank; --i) quotient = Saturate(quotient * kThousand);
  for (int i = y.rank; i > x.rank; --i) quotient /= kThousand;
  return quotient;
}

SuffixValue SuffixValue::Sum(const SuffixValue& a, const SuffixValue& b) noexcept {
  // a's text is "-" + b's text only for b a positive lettered number that
  // does not count as money; the text rule makes that sum 0.
  if (!b.amount_ && b.mantissa_ > 0.0f && a.rank_ == b.rank_ && a.mantissa_ == -b.mantissa_) return {};
  const Parts money = b.amount_ ? Parts{b.mantissa_, b.rank_} : Parts{};
  return FromOutcome(AddParts({a.mantissa_, a.rank_}, money));
}

SuffixValue SuffixValue::Minus(const SuffixValue& b) const noexcept {
  // Equal texts subtract to 0 by the text rule. The two forms can write one
  // number apart ("1E38" whole is all its digits, lettered 7 of them), so
  // only values written alike are alike without comparing their texts.
  if (mantissa_ == b.mantissa_ && rank_ == b.rank_ && amount_ == b.amount_ &&
      ((written_ == b.written_ && whole_ == b.whole_) || Text() == b.Text()))
    return {};
  // "-" + b's text: a negative b's text then begins "--" and reads as 0.
  const Parts negated = b.mantissa_ < 0.0f ? Parts{} : Parts{-b.mantissa_, b.rank_};
  const Parts money = amount_ ? Parts{mantissa_, rank_} : Parts{};
  return FromOutcome(AddParts(negated, money));
}

SuffixValue SuffixValue::Times(const SuffixValue& factor) const noexcept {
  return FromOutcome(MultiplyParts({mantissa_, rank_}, {factor.mantissa_, factor.rank_}));
}

SuffixValue SuffixValue::DividedBy(const SuffixValue& division, bool isFloatReturn, bool returnInt) const noexcept {
  return FromOutcome(DivideParts({mantissa_, rank_}, {division.mantissa_, division.rank_}, isFloatReturn, returnInt));
}

float SuffixValue::PlainQuotient(const SuffixValue& division) const noexcept {
  return PlainQuotientParts({mantissa_, rank_}, {division.mantissa_, division.rank_});
}

}  // namespace tt::numbers

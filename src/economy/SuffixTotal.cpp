/*
 * Keeps a balance's number and its text in step. Hold stores a sum and renders it, while Subtract
 * settles the text first and then makes the number agree. LeftAfterSpending applies the same
 * settling to bare texts.
 */
#include "economy/SuffixTotal.h"

#include <cmath>

#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "numbers/PlainNumber.h"

namespace tt::economy {
namespace {

// The rounding of a charge's result: "0" below zero, a plain number whole.
std::string Settled(std::string left) {
  if (!left.empty() && left.front() == '-') return "0";
  // Rounds only when the whole text is a plain number, so a suffixed one stays as it is. In the
  // default rounding mode ties go to even: 2.5 becomes 2.
  const numbers::PlainNumberPrefix plain = numbers::ScanPlainNumber(left);
  if (plain.length == left.size()) left = numbers::FormatGeneralFloat(std::nearbyint(plain.value));
  return left;
}

}  // namespace

std::string LeftAfterSpending(std::string_view total, std::string_view amount) {
  // Spending is a sum led by the negated amount.
  return Settled(ForConvertNumbers::FormatMoney("-" + std::string(amount), total));
}

void SuffixTotal::Hold(numbers::SuffixValue value) {
  value_ = value;
  text_ = value_.Text();
}

void SuffixTotal::Add(std::string_view amount, Lead lead) { Add(numbers::SuffixValue::Parse(amount), lead); }

void SuffixTotal::Add(const numbers::SuffixValue& a, Lead lead) {
  Hold(lead == Lead::Total ? numbers::SuffixValue::Sum(value_, a) : numbers::SuffixValue::Sum(a, value_));
}

void SuffixTotal::Subtract(std::string_view amount) {
  const numbers::SuffixValue left = value_.Minus(numbers::SuffixValue::Parse(amount));
  std::string text = Settled(left.Text());
  // Rounded or clamped, the number is what its text now reads.
  value_ = text == left.Text() ? left : numbers::SuffixValue::Parse(text);
  text_ = std::move(text);
}

}  // namespace tt::economy

#include "economy/SuffixTotal.h"

#include <cmath>

#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "numbers/PlainNumber.h"

namespace tt::economy {

std::string LeftAfterSpending(std::string_view total, std::string_view amount) {
  std::string left = ForConvertNumbers::FormatMoney("-" + std::string(amount), total);
  if (!left.empty() && left.front() == '-') return "0";
  const numbers::PlainNumberPrefix plain = numbers::ScanPlainNumber(left);
  if (plain.length == left.size()) left = numbers::FormatGeneralFloat(std::nearbyint(plain.value));
  return left;
}

void SuffixTotal::Add(std::string_view amount, Lead lead) {
  text_ = lead == Lead::Total ? ForConvertNumbers::FormatMoney(text_, amount)
                              : ForConvertNumbers::FormatMoney(amount, text_);
}

void SuffixTotal::Subtract(std::string_view amount) { text_ = LeftAfterSpending(text_, amount); }

bool SuffixTotal::Covers(std::string_view price) const { return ForConvertNumbers::IsMoney(text_, price); }

}  // namespace tt::economy

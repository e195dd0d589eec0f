// ConvertNumbersDivision on any two texts and flags (the first byte): a short
// result, re-readable as a suffix number or, without letters, as a plain
// number; plus the general float text of any four bytes.

#include <cmath>
#include <cstring>
#include <string>

#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "numbers_fuzz_support.h"

namespace {

void CheckGeneralFloat(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return;
  float value;
  std::memcpy(&value, data, sizeof value);
  const std::string text = tt::numbers::FormatGeneralFloat(value);
  if (!std::isfinite(value)) return;
  const auto scan = tt::numbers::ScanPlainNumber(text);
  if (text.size() > 13 || scan.length != text.size()) numbers_fuzz::Fail("general float unreadable", {}, {}, text);
  // Seven digits keep the value within 5e-7 of itself, plus one float step.
  const double error = std::fabs(static_cast<double>(scan.value) - value);
  if (error > 1e-6 * std::fabs(value) + 1.5e-45) numbers_fuzz::Fail("general float too far", {}, {}, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool isFloatReturn = (data[0] & 1) != 0;
  const bool withoutLetters = (data[0] & 2) != 0;
  const bool returnInt = (data[0] & 4) != 0;
  const auto [a, b] = numbers_fuzz::Split(data + 1, size - 1);
  const std::string result =
      tt::ForConvertNumbers::ConvertNumbersDivision(a, b, isFloatReturn, withoutLetters, returnInt);
  if (withoutLetters) {
    const auto scan = tt::numbers::ScanPlainNumber(result);
    if (result.size() > 13 || scan.length != result.size()) numbers_fuzz::Fail("plain quotient unreadable", a, b, result);
  } else {
    numbers_fuzz::CheckLettered(a, b, result);
  }
  CheckGeneralFloat(data + 1, size - 1);
  return 0;
}

/*
 * Writes a float as general-form text. Non-finite values leave first because the digit rounding
 * needs a finite input; the rest become seven digits with trailing zeros trimmed, and the decimal
 * exponent then picks the layout.
 */
#include "numbers/GeneralFloat.h"

#include <cmath>
#include <cstdint>

#include "numbers/FloatDigits.h"

namespace tt::numbers {

void AppendGeneralFloat(SmallText& out, float value) noexcept {
  if (std::isnan(value)) {
    out.Append("NaN");
    return;
  }
  if (std::isinf(value)) {
    out.Append(value < 0 ? "-Infinity" : "Infinity");
    return;
  }
  const SevenDigits d = RoundToSevenDigits(value);
  // Tested before the sign is written, so negative zero gets no "-".
  if (d.digits == 0) {
    out.Push('0');
    return;
  }
  char digits[7];
  std::uint32_t n = d.digits;
  for (int i = 6; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  int count = 7;
  while (count > 1 && digits[count - 1] == '0') --count;

  if (d.negative) out.Push('-');
  const int e = d.exponent;
  if (e >= 7 || e < -4) {
    out.Push(digits[0]);
    if (count > 1) {
      out.Push('.');
      for (int i = 1; i < count; ++i) out.Push(digits[i]);
    }
    out.Push('E');
    out.Push(e < 0 ? '-' : '+');
    const int magnitude = e < 0 ? -e : e;
    // Two digits are enough: a float's decimal exponent lies between -45 and 38.
    out.Push(static_cast<char>('0' + magnitude / 10));
    out.Push(static_cast<char>('0' + magnitude % 10));
    return;
  }
  if (e < 0) {
    out.Append("0.");
    for (int i = -1; i > e; --i) out.Push('0');
    for (int i = 0; i < count; ++i) out.Push(digits[i]);
    return;
  }
  // Trimmed zeros left of the point are restored: 2000 keeps one digit with e = 3, so three zeros
  // follow.
  for (int i = 0; i <= e; ++i) out.Push(i < count ? digits[i] : '0');
  if (count > e + 1) {
    out.Push('.');
    for (int i = e + 1; i < count; ++i) out.Push(digits[i]);
  }
}

std::string FormatGeneralFloat(float value) {
  SmallText text;
  AppendGeneralFloat(text, value);
  return text.Str();
}

}  // namespace tt::numbers

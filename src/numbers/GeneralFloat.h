#pragma once
// The general text form of a float that the game shows and parses back
// ("0.25", "2000", "1E-05", "1.5E+07"): up to 7 significant digits, the
// same text on every build.

#include <string>

#include "numbers/SmallText.h"

namespace tt::numbers {

// Rounds to 7 significant digits (half away from zero) and drops trailing
// zeros. Fixed-point when the decimal exponent is -5 < e < 7, otherwise
// scientific with an upper-case E, a sign and at least two exponent digits.
// Zero (either sign) is "0"; the non-finite values are "Infinity",
// "-Infinity" and "NaN".
std::string FormatGeneralFloat(float value);
void AppendGeneralFloat(SmallText& out, float value) noexcept;

}  // namespace tt::numbers

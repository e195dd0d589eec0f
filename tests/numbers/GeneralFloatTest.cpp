// The general float text: fixed or scientific, 7 significant digits, the
// same on every build.

#include "numbers/GeneralFloat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

namespace {

using tt::numbers::FormatGeneralFloat;

TEST(GeneralFloat, Texts) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {1.0f, "1"},
      {-1.5f, "-1.5"},
      {0.5f, "0.5"},
      {0.25f, "0.25"},
      {2000.0f, "2000"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {10000000.0f, "1E+07"},
      {12345678.0f, "1.234568E+07"},
      {15000000.0f, "1.5E+07"},
      {0.0001f, "0.0001"},
      {0.00012345678f, "0.0001234568"},
      {0.00001f, "1E-05"},
      {0.000015f, "1.5E-05"},
      {-0.00001f, "-1E-05"},
      {1e20f, "1E+20"},
      {FLT_MAX, "3.402823E+38"},
      {FLT_MIN, "1.175494E-38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      // Exact halves at the eighth digit go away from zero.
      {100.03125f, "100.0313"},
      {1234567.5f, "1234568"},
      {1234568.5f, "1234569"},
      {-1234568.5f, "-1234569"},
      // Rounding up that carries into a new digit.
      {9999999.5f, "1E+07"},
      {0.0099999998f, "0.01"},
      {99999997952.0f, "1E+11"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGeneralFloat(c.value), c.text) << c.text;
}

}  // namespace

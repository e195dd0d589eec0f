// The integer-arithmetic digits checked against the host C library's exact
// decimal expansion (glibc prints every digit of a double exactly). Native
// only: the web build's library is not the reference here.

#include "numbers/FloatDigits.h"
#include "numbers/MantissaText.h"
#include "numbers/SuffixTable.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tt::numbers::AppendIntegerPart;
using tt::numbers::MantissaWithSuffix;
using tt::numbers::WholeNumberWithBlank;
using tt::numbers::RoundToSevenDigits;
using tt::numbers::SevenDigits;
using tt::numbers::SmallText;

float FromBits(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Rounds the exact expansion to 7 digits, half away from zero.
SevenDigits Oracle(float value) {
  char text[200];
  std::snprintf(text, sizeof text, "%.120e", std::fabs(static_cast<double>(value)));
  std::string digits;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int exponent = std::atoi(p + 1);
  std::uint64_t seven = std::stoull(digits.substr(0, 7));
  if (digits[7] >= '5') ++seven;
  if (seven == 10000000) {
    seven = 1000000;
    ++exponent;
  }
  return {static_cast<std::uint32_t>(seven), exponent, std::signbit(value)};
}

void ExpectSameDigits(float value) {
  const SevenDigits mine = RoundToSevenDigits(value);
  const SevenDigits oracle = Oracle(value);
  ASSERT_EQ(mine.digits, oracle.digits) << value;
  ASSERT_EQ(mine.exponent, oracle.exponent) << value;
  ASSERT_EQ(mine.negative, oracle.negative) << value;
}

TEST(FloatDigitsOracle, SevenDigitsOfSampledFloats) {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 300000; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const float value = FromBits(static_cast<std::uint32_t>(state >> 32));
    if (!std::isfinite(value) || value == 0.0f) continue;
    ExpectSameDigits(value);
  }
}

TEST(FloatDigitsOracle, SevenDigitsAtEveryExponent) {
  // The smallest and largest mantissa of every binary exponent, where the
  // decimal-exponent estimate is most likely to be off by one.
  for (std::uint32_t biased = 0; biased < 255; ++biased)
    for (std::uint32_t fraction : {1u, 0x400000u, 0x7FFFFFu})
      ExpectSameDigits(FromBits(biased << 23 | fraction));
  // Powers of ten and their neighbours.
  for (int e = -45; e <= 38; ++e) {
    const float p = std::pow(10.0f, static_cast<float>(e));
    if (p == 0.0f || !std::isfinite(p)) continue;
    ExpectSameDigits(p);
    ExpectSameDigits(std::nextafter(p, 0.0f));
    ExpectSameDigits(std::nextafter(p, FLT_MAX));
  }
}

TEST(FloatDigitsOracle, ExactHalvesAtTheEighthDigit) {
  // Values with 8 significant digits ending in 5 that a float holds exactly.
  for (float value : {100.03125f, 1000.0625f, 10000.125f, 100000.25f, 1234567.5f, 12345665.0f, 0.015625f,
                      3.0517578125e-5f})
    ExpectSameDigits(value);
}

TEST(FloatDigitsOracle, IntegerPartIsExact) {
  std::uint64_t state = 12345;
  for (int i = 0; i < 100000; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const float value = FromBits(static_cast<std::uint32_t>(state >> 32));
    if (!std::isfinite(value)) continue;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.0f", std::fabs(std::trunc(static_cast<double>(value))));
    SmallText mine;
    AppendIntegerPart(mine, value);
    ASSERT_EQ(mine.View(), std::string(expected)) << value;
  }
}

// The display form from the oracle's 7 digits: rounded to thousandths half
// away from zero, then written without trailing zeros or a leading "0".
std::string DisplayOracle(float value) {
  const SevenDigits d = Oracle(value);
  const int k = d.exponent - 3;  // the value in thousandths is digits × 10^k
  std::string thousandths;
  if (k >= 0) {
    thousandths = std::to_string(d.digits) + std::string(static_cast<std::size_t>(k), '0');
  } else if (k >= -7) {
    std::uint64_t divisor = 1;
    for (int i = 0; i < -k; ++i) divisor *= 10;
    const std::uint64_t remainder = d.digits % divisor;
    thousandths = std::to_string(d.digits / divisor + (2 * remainder >= divisor ? 1 : 0));
  } else {
    thousandths = "0";  // below a tenth of a thousandth
  }
  if (d.digits == 0 || thousandths == "0") return "";
  if (thousandths.size() < 4) thousandths = std::string(4 - thousandths.size(), '0') + thousandths;
  std::string whole = thousandths.substr(0, thousandths.size() - 3);
  std::string fraction = thousandths.substr(thousandths.size() - 3);
  if (whole == "0") whole.clear();
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return (d.negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

int RankFor(std::size_t i) {
  constexpr int kRanks[] = {1, 5, tt::numbers::kTopSuffixRank, 0, 30};
  return kRanks[i % 5];
}

// The written forms of every magnitude a result can have, against the
// oracle: sampled floats up to 1e18, and the rounding edges at thousandths.
TEST(FloatDigitsOracle, DisplayFormAndWholeNumbers) {
  std::uint64_t state = 777;
  std::vector<float> values = {0.0005f, 0.00049999f, 0.0004999999f, 999.9995f, 999.9994f, 1.0005f, 0.0625f,
                               -0.0625f, 12.3445f, 999999.9f, 9999999.0f, 1e7f, 16777216.0f, 4294967040.0f,
                               4294967296.0f, 1e18f, -1e18f, 0.5f, -0.5f, -1.0f, -0.0f};
  for (int i = 0; i < 200000; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // Magnitudes 2^-20 … 2^60, both signs.
    const std::uint32_t bits = static_cast<std::uint32_t>(state >> 32);
    values.push_back(FromBits(((bits & 0x807FFFFFu) | ((107u + (bits >> 23 & 0xFFu) % 80u) << 23))));
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float value = values[i];
    const std::string display = DisplayOracle(value);
    const std::string suffix(tt::numbers::kSuffixNames[RankFor(i)]);
    ASSERT_EQ(MantissaWithSuffix(value, RankFor(i)), display.empty() ? "0" : display + suffix) << value;
    char whole[64];
    std::snprintf(whole, sizeof whole, "%.0f ", std::trunc(static_cast<double>(value)) + 0.0);
    ASSERT_EQ(WholeNumberWithBlank(value), std::string(whole)) << value;
  }
}

}  // namespace

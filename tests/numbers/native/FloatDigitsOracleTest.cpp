// The integer-arithmetic digits checked against the host C library's exact
// decimal expansion (glibc prints every digit of a double exactly). Native
// only: the web build's library is not the reference here.

#include "numbers/FloatDigits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using tt::numbers::AppendIntegerPart;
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

}  // namespace

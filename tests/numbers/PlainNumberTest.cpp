// Which texts are plain numbers, and how much of a text the split takes as
// the mantissa.

#include "numbers/PlainNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using tt::numbers::ScanPlainNumber;
using tt::numbers::ScanPlainNumberFullGrammar;

// Checks how many characters a scan takes as a number, what value it reads, and that the two
// scanners agree. A scan returns a length and a value; a length equal to the text size means the
// whole text is a plain number, and zero means no number starts there. Surrounding white space
// counts towards the length. The first tables fix the expected answers, and the last test compares
// ScanPlainNumber with ScanPlainNumberFullGrammar over many generated texts.
TEST(PlainNumber, WholeTexts) {
  struct Case {
    const char* text;
    float value;
  };
  // The edge rows show float limits: 16777217 is 2^24 + 1, which a float cannot hold, so it reads
  // as 16777216. Too large an exponent gives ±FLT_MAX, and too small a one gives zero.
  const Case numbers[] = {
      {"12", 12.0f},        {"12 ", 12.0f},         {"  12", 12.0f},      {"\t7\r\n", 7.0f},
      {"+5", 5.0f},         {"-5", -5.0f},          {"1,000", 1000.0f},   {"1,000,000.5", 1000000.5f},
      {"1,", 1.0f},         {".5", 0.5f},           {"5.", 5.0f},         {"-.5", -0.5f},
      {"+.25", 0.25f},      {"1e5", 1e5f},          {"1E+5", 1e5f},       {"2.5e-3", 2.5e-3f},
      {"5.e2", 500.0f},     {"0.1", 0.1f},          {"16777217", 16777216.0f},
      {"1e39", FLT_MAX},    {"-1e39", -FLT_MAX},    {"1e-50", 0.0f},
  };
  for (const Case& c : numbers) {
    const auto scan = ScanPlainNumber(c.text);
    EXPECT_EQ(scan.length, std::string(c.text).size()) << c.text;
    EXPECT_EQ(scan.value, c.value) << c.text;
  }
}

TEST(PlainNumber, LongestPrefix) {
  struct Case {
    const char* text;
    std::size_t length;
  };
  // An exponent without digits is left out, so "5e+" takes 1. Commas count after a digit but not
  // after the point: "1,5,K" takes 4 and "1.5," takes 3.
  const Case cases[] = {
      {"", 0},        {" ", 0},       {".", 0},      {"-", 0},      {"+-5", 0},     {",5", 0},
      {"-,5", 0},     {"inf", 0},     {"nan", 0},    {"K", 0},      {"e5", 0},      {"5E", 1},
      {"5e+", 1},     {"5EE", 1},     {"1.5AA", 3},  {"1.5.5", 3},  {"1 2", 2},     {"0x10", 1},
      {"5 K", 2},     {"1,5,K", 4},   {"1.5,", 3},   {"5E5K", 3},   {"- 5", 0},     {"5-", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ScanPlainNumber(c.text).length, c.length) << c.text;
}

TEST(PlainNumber, LongNumbersWithSeparators) {
  // Longer than the local copy buffer: still read exactly.
  std::string text = "1";
  // 200 groups make 1 followed by 600 zeros, which the exponent -600 brings back to 1; the .5 is
  // far too small to show in a float.
  for (int i = 0; i < 200; ++i) text += ",000";
  text += ".5e-600";
  const auto scan = ScanPlainNumber(text);
  EXPECT_EQ(scan.length, text.size());
  EXPECT_EQ(scan.value, 1e0f);
}

// Short mantissas take a path of their own; it must read every one as the
// full grammar does, at the edges of its range (8 digits, 2^24) and beyond.
TEST(PlainNumber, ShortMantissasReadAsTheFullGrammarDoes) {
  std::vector<std::uint32_t> values;
  for (std::uint32_t w = 0; w <= 1200; ++w) values.push_back(w);
  for (std::uint32_t w : {9999u, 65536u, 999999u, 1000000u, 9999999u, 10000000u, 16777215u, 16777216u, 16777217u,
                          16777219u, 33554433u, 99999999u, 123456789u, 4294967295u})
    values.push_back(w);
  // Roughly triples each time (1, 10, 37, 118) to sample every magnitude below 2^24. The largest
  // step still fits in 32 bits.
  for (std::uint32_t w = 1; w < 16777216u; w = w * 3 + 7) values.push_back(w);
  // The tails cover suffix letters, real and broken exponents, and characters that lengthen the
  // number itself.
  const char* tails[] = {"", " ", "  ", "K", "AA", "ZZZZZZZZZZ", "e5", "E-5", "e+", "E", "EE", "EEEEEEEEEE", ",5",
                         "0", ".5", "\t"};
  std::size_t checked = 0;
  for (std::uint32_t w : values) {
    const std::string digits = std::to_string(w);
    for (std::size_t point = 0; point <= digits.size() + 1; ++point) {
      // point == size puts "." last ("5."); size + 1 writes no point; 0 gives ".5".
      std::string number = digits;
      if (point <= digits.size()) number.insert(point, ".");
      for (const char* sign : {"", "-"})
        for (const char* tail : tails) {
          const std::string text = sign + number + tail;
          const auto fast = ScanPlainNumber(text);
          const auto full = ScanPlainNumberFullGrammar(text);
          ASSERT_EQ(fast.length, full.length) << text;
          ASSERT_EQ(fast.value, full.value) << text;
          // Needed because -0.0 equals 0.0, so the value check alone would miss a lost sign on
          // "-0".
          ASSERT_EQ(std::signbit(fast.value), std::signbit(full.value)) << text;
          ++checked;
        }
    }
  }
  // Guards against a change to the loops that leaves almost nothing compared.
  EXPECT_GT(checked, 100000u);
}

}  // namespace

// The held suffix number against the text arithmetic: every operation on
// values, chained, gives the text the text functions give on the texts.

#include "numbers/SuffixValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "numbers/SuffixTable.h"

namespace {

using tt::ForConvertNumbers;
using tt::numbers::SuffixValue;

struct Held {
  std::string text;
  SuffixValue value;
};

// Texts of the notation the game writes and reads, with the odd forms its
// rules single out: fractions of a suffix that add nothing as money,
// negatives, plain numbers, an unknown suffix, the top value, zeros.
const std::vector<std::string> kSeeds = {
    "0",       "0 ",     "1",      "3",       "10 ",     "999 ",   "1500",      "2",
    "0.5",     "1.5",    "-1",     "-7 ",     "12.5K",   ".5K",    "1K",        "-2.25M",
    "999.999K", "1000K", "3AA",    "7.125ZZ", "5X",      "1e3",    "123456789", "0.001",
    "1T",      "250B",   "-.5K",   "999.999ZZZZZZZZZZ",   "1ZZZZZZZZZZ",        "4.5YYYYYYYYYY"};

std::string RandomText(std::mt19937& random) {
  std::uniform_int_distribution<int> digits(0, 999999);
  std::uniform_int_distribution<int> rank(0, tt::numbers::kTopSuffixRank);
  std::uniform_int_distribution<int> sign(0, 9);
  std::string text = sign(random) == 0 ? "-" : "";
  const int n = digits(random);
  text += std::to_string(n / 1000);
  if (n % 1000 != 0) text += "." + std::to_string(n % 1000 + 1000).substr(1);
  text += tt::ForConvertNumbers::namesMoney[static_cast<std::size_t>(rank(random))];
  return text;
}

TEST(SuffixValue, ChainedOperationsMatchTheTextArithmetic) {
  std::mt19937 random(17);
  std::vector<Held> pool;
  for (const std::string& seed : kSeeds) pool.push_back({seed, SuffixValue::Parse(seed)});
  for (int i = 0; i < 200; ++i) {
    std::string text = RandomText(random);
    pool.push_back({text, SuffixValue::Parse(text)});
  }
  std::uniform_int_distribution<int> op(0, 7);
  for (int step = 0; step < 200000; ++step) {
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    const Held& a = pool[pick(random)];
    const Held& b = pool[pick(random)];
    Held result;
    switch (op(random)) {
      case 0:
      case 1:
        result = {ForConvertNumbers::FormatMoney(a.text, b.text), SuffixValue::Sum(a.value, b.value)};
        break;
      case 2:
        result = {ForConvertNumbers::FormatMoney("-" + b.text, a.text), a.value.Minus(b.value)};
        break;
      case 3:
        result = {ForConvertNumbers::ConvertNumbersFactor(a.text, b.text), a.value.Times(b.value)};
        break;
      case 4:
      case 5: {
        const bool isFloatReturn = step % 2 == 0;
        const bool returnInt = step % 3 == 0;
        result = {ForConvertNumbers::ConvertNumbersDivision(a.text, b.text, isFloatReturn, false, returnInt),
                  a.value.DividedBy(b.value, isFloatReturn, returnInt)};
        break;
      }
      case 6: {
        ASSERT_EQ(ForConvertNumbers::ConvertNumbersDivision(a.text, b.text, false, true, false),
                  tt::numbers::FormatGeneralFloat(a.value.PlainQuotient(b.value)))
            << a.text << " , " << b.text;
        continue;
      }
      default:
        ASSERT_EQ(ForConvertNumbers::IsMoney(a.text, b.text), a.value.AtLeast(b.value)) << a.text << " " << b.text;
        continue;
    }
    ASSERT_EQ(result.value.Text(), result.text) << a.text << " , " << b.text;
    // The held number is the one its text reads back as.
    const SuffixValue reread = SuffixValue::Parse(result.text);
    ASSERT_EQ(result.value.mantissa(), reread.mantissa()) << result.text;
    ASSERT_EQ(result.value.rank(), reread.rank()) << result.text;
    // Results are kept while they stay short, so chains run deep.
    if (result.text.size() <= 20) pool[pick(random)] = std::move(result);
  }
}

TEST(SuffixValue, ResultsOfEveryMagnitudeWriteTheirOwnText) {
  // The held mantissa is written again as the text it came from, including
  // the whole-number form and long plain quotients.
  std::mt19937 random(5);
  std::uniform_real_distribution<float> exponent(-12.0f, 38.0f);
  for (int i = 0; i < 200000; ++i) {
    const float value = std::pow(10.0f, exponent(random)) * (i % 2 == 0 ? 1.0f : -1.0f);
    if (!std::isfinite(value)) continue;
    for (const SuffixValue::Outcome outcome :
         {SuffixValue::Outcome{value, 0, SuffixValue::Outcome::Form::kLettered},
          SuffixValue::Outcome{value, 7, SuffixValue::Outcome::Form::kLettered},
          SuffixValue::Outcome{value, 0, SuffixValue::Outcome::Form::kWhole}})
      ASSERT_EQ(SuffixValue::FromOutcome(outcome).Text(), outcome.Text()) << value;
  }
  // Where the game's mantissas sit, densely: the held number is the one its
  // text reads back as.
  std::uniform_real_distribution<float> mantissa(1.0f, 1000.0f);
  for (int i = 0; i < 200000; ++i) {
    const float value = mantissa(random) * (i % 2 == 0 ? 1.0f : -1.0f);
    const SuffixValue::Outcome outcome{value, 3, SuffixValue::Outcome::Form::kLettered};
    const SuffixValue held = SuffixValue::FromOutcome(outcome);
    ASSERT_EQ(held.Text(), outcome.Text()) << value;
    ASSERT_EQ(held.mantissa(), SuffixValue::Parse(outcome.Text()).mantissa()) << value;
  }
}

TEST(SuffixValue, EdgesOfTheNotation) {
  EXPECT_EQ(SuffixValue().Text(), "0");
  // The top suffix saturates, for either sign.
  EXPECT_EQ(SuffixValue::Parse("999.999ZZZZZZZZZZ").Plus(SuffixValue::Parse("1ZZZZZZZZZZ")).Text(), "999.999ZZZZZZZZZZ");
  EXPECT_EQ(SuffixValue::Parse("-5ZZZZZZZZZZ").Times(SuffixValue::Parse("1K")).Text(), "-999.999ZZZZZZZZZZ");
  // A fraction of a suffix adds nothing as money, but x + (-x) is still 0.
  EXPECT_EQ(SuffixValue::Parse("1K").Plus(SuffixValue::Parse(".5K")).Text(), "1K");
  EXPECT_EQ(SuffixValue::Parse("-.5K").Plus(SuffixValue::Parse(".5K")).Text(), "0");
  EXPECT_EQ(SuffixValue::Parse(".5K").Minus(SuffixValue::Parse(".5K")).Text(), "0");
  // An unknown suffix is dropped; the blank-suffix product is whole.
  EXPECT_EQ(SuffixValue::Parse("5X").Times(SuffixValue::Parse("1.5")).Text(), "7 ");
  EXPECT_EQ(SuffixValue::Parse("1500").Text(), "1500 ");
}

}  // namespace

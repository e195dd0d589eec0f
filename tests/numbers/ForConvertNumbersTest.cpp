// Suffix-number arithmetic: the worked examples, the edge cases that callers
// rely on, and the defined answers for operands outside the notation.

#include "numbers/ForConvertNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tt::ForConvertNumbers;

// Runs tables of operand pairs through the suffix-number functions and compares the returned text
// exactly, including the trailing blank. A row goes through Run, which picks the call from its op,
// and through Expected, which builds the wanted text; CheckAll compares the two and names the
// operands on a mismatch. Tests that look at the suffix table, build operands as strings or depend
// on the sequence of calls use ForConvertNumbers directly. The tests share no mutable data, so
// they can run in any order.
enum class Op { Add, Compare, Multiply, Divide };

// Run hands these to the division in this order, and the other three operations ignore them, so
// their rows write {}. The presets below fill the members by position, so reordering the members
// changes what each preset means.
struct Flags {
  bool isFloatReturn = false;
  bool withoutLetters = false;
  bool returnInt = false;
};

// Rows fill this by position. The operands are not interchangeable: a sum of "5K" and "-1K" stays
// 5K, while "-5K" and "5K" cancel, and a division takes the dividend first.
struct Case {
  Op op;
  const char* first;
  const char* second;
  Flags flags;
  const char* result;  // shown digits; "true"/"false" for Compare
  // The blank is the suffix of rank 0, so "12" plus "0.5" gives "12.5 ". A zero sum or quotient is
  // a bare "0", but a product cut down to zero keeps the blank: 3 × 0.2 gives "0 ".
  bool endsWithBlank;
};

std::string Run(const Case& c) {
  switch (c.op) {
    case Op::Add: return ForConvertNumbers::FormatMoney(c.first, c.second);
    // The bool becomes text so that comparisons can share the string check with the other
    // operations.
    case Op::Compare: return ForConvertNumbers::IsMoney(c.first, c.second) ? "true" : "false";
    case Op::Multiply: return ForConvertNumbers::ConvertNumbersFactor(c.first, c.second);
    case Op::Divide:
      return ForConvertNumbers::ConvertNumbersDivision(c.first, c.second, c.flags.isFloatReturn,
                                                       c.flags.withoutLetters, c.flags.returnInt);
  }
  // Reached only if op holds none of the four enumerators.
  return {};
}

std::string Expected(const Case& c) { return std::string(c.result) + (c.endsWithBlank ? " " : ""); }

void CheckAll(const std::vector<Case>& cases) {
  // EXPECT_EQ lets the remaining rows run after a mismatch. The brackets in the message make
  // blanks visible, which matters for operands such as "500 " and "".
  for (const Case& c : cases)
    EXPECT_EQ(Run(c), Expected(c)) << "operands [" << c.first << "] [" << c.second << "]";
}

// With no flag set, a nonzero quotient below one is raised to 1: 1K / 3K gives "1 ", while 3K / 2K
// stays "1.5 ".
constexpr Flags kPrice{false, false, false};
// Cuts a quotient at the blank suffix to a whole number, so 7 / 2 gives "3 ". With letters the
// fraction stays: 10K / 4 gives "2.5K".
constexpr Flags kCount{false, false, true};
// Keeps quotients below one instead of raising them to 1: 1K / 3K gives ".333 ".
constexpr Flags kFloat{true, false, false};
// Writes the quotient as a general float with no suffix and no blank: 500 / 1K gives "0.5" and 3M
// / 1.5K gives "2000".
constexpr Flags kFraction{false, true, false};
// The letterless form takes precedence over the whole-number cut: 2500 / 1K gives "2.5", not "2".
constexpr Flags kPlainInt{false, true, true};

// In a sum the operands meet at the higher suffix: 600 becomes 0.6K, and 1.5K + 0.6K is 2.1K.
// Rounding for display does not carry into the next suffix, so 999.9999K shows as "1000K". Sums
// and products also differ below one: a sum of 0.5K steps down to "500 ", while the product 1K ×
// 0.5 stays ".5K".
TEST(ForConvertNumbers, WorkedExamples) {
  CheckAll({
      {Op::Add, "1.5K", "600", {}, "2.1K", false},
      {Op::Add, "999", "1", {}, "1K", false},
      {Op::Add, "750M", "300M", {}, "1.05B", false},
      {Op::Add, "1T", "1AA", {}, "1.001AA", false},
      {Op::Add, "5", "3K", {}, "3.005K", false},
      {Op::Add, "12", "0.5", {}, "12.5", true},
      {Op::Add, "-5K", "5K", {}, "0", false},
      {Op::Add, "-1.5K", "2K", {}, "500", true},
      {Op::Add, "-2K", "1.5K", {}, "-500", true},
      {Op::Add, "-600", "1K", {}, "400", true},
      {Op::Add, "5K", "-1K", {}, "5K", false},
      {Op::Add, "0", "0", {}, "0", false},
      {Op::Add, "1.2345K", "0", {}, "1.235K", false},
      {Op::Add, "999.9999K", "0", {}, "1000K", false},
      {Op::Compare, "1.5K", "999", {}, "true", false},
      {Op::Compare, "999", "1K", {}, "false", false},
      {Op::Compare, "1500", "1K", {}, "false", false},
      {Op::Compare, "2K", "2K", {}, "true", false},
      {Op::Compare, "1M", "999K", {}, "true", false},
      {Op::Multiply, "2.5K", "4", {}, "10K", false},
      {Op::Multiply, "500K", "3", {}, "1.5M", false},
      {Op::Multiply, "2K", "3K", {}, "6M", false},
      {Op::Multiply, "7", "1.5", {}, "10", true},
      {Op::Multiply, "1K", "0.5", {}, ".5K", false},
      {Op::Multiply, "3", "0.2", {}, "0", true},
      {Op::Multiply, "1.5K", "1.15", {}, "1.725K", false},
      {Op::Divide, "10K", "4", kPrice, "2.5K", false},
      {Op::Divide, "1.5M", "1K", kPrice, "1.5K", false},
      {Op::Divide, "3K", "2K", kPrice, "1.5", true},
      {Op::Divide, "1K", "3K", kPrice, "1", true},
      {Op::Divide, "1K", "3K", kFloat, ".333", true},
      {Op::Divide, "7", "2", kCount, "3", true},
      {Op::Divide, "500", "1K", kFraction, "0.5", false},
      {Op::Divide, "500", "2K", kFraction, "0.25", false},
      {Op::Divide, "3M", "1.5K", kFraction, "2000", false},
      {Op::Divide, "0", "5", kPrice, "0", false},
  });
}

// Ranks 0 to 4 are the blank, K, M, B and T. After them each length from two to ten letters has 26
// entries of one repeated letter, which makes 5 + 9 × 26 = 239. A repeated letter therefore ranks
// at 5 + 26 × (length − 2) + its place from A = 0: "ZZZZZZZZZZ" is 5 + 208 + 25 = 238.
TEST(ForConvertNumbers, SuffixTable) {
  const auto& names = ForConvertNumbers::namesMoney;
  // This must stop the test on failure, because the lines below index up to 238 and would read
  // past the end of a shorter table.
  ASSERT_EQ(names.size(), 239u);
  EXPECT_EQ(names[0], " ");
  EXPECT_EQ(names[4], "T");
  EXPECT_EQ(names[5], "AA");
  EXPECT_EQ(names[30], "ZZ");
  EXPECT_EQ(names[31], "AAA");
  EXPECT_EQ(names[57], "AAAA");
  EXPECT_EQ(names[238], "ZZZZZZZZZZ");
  // The computed look-up agrees with the table everywhere.
  for (int rank = 0; rank < 239; ++rank) EXPECT_EQ(ForConvertNumbers::SuffixRank(names[rank]), rank) << rank;
  // Near misses: the empty text is not the blank suffix, lower case does not match, mixed letters
  // and a single "A" have no entry, and eleven letters are one too many. The last text is one
  // accented letter stored in two bytes, as long in bytes as "AA".
  for (const char* outside : {"", "k", "X", "AB", "aa", "AAAAAAAAAAA", "KM", "  ", "A", "\xC3\x81"})
    EXPECT_EQ(ForConvertNumbers::SuffixRank(outside), -1) << outside;
}

// A minus on the first operand makes the sum second minus first. For -1M and 999.9K that is
// 0.9999M − 1M = -0.0001M, and one step down gives "-.1K", not "-100 ". Negative totals take that
// step too, so -1M is written "-1000K".
TEST(ForConvertNumbers, SubtractionOfItselfAndOfMore) {
  CheckAll({
      {Op::Add, "-1.5AA", "1.5AA", {}, "0", false},
      {Op::Add, "-7", "7", {}, "0", false},
      // Equal amounts written differently cancel through the arithmetic.
      {Op::Add, "-5K", "5.0K", {}, "0", false},
      {Op::Add, "-1.5M", "1500K", {}, "0", false},
      // The downward step happens once: a small remainder keeps its scale.
      {Op::Add, "-1M", "999.9K", {}, "-.1K", false},
      {Op::Add, "-2M", "1M", {}, "-1000K", false},
      {Op::Add, "-1AA", "1K", {}, "-1000T", false},
  });
}

// These rows concern the second operand: with a suffix, it adds nothing when it starts with a
// minus, a point or a blank. The first operand is read differently, since ".5M" plus "0" gives
// 500K.
TEST(ForConvertNumbers, AmountsThatAddNothing) {
  CheckAll({
      {Op::Add, "5K", "-1K", {}, "5K", false},
      {Op::Add, "5K", ".5K", {}, "5K", false},
      {Op::Add, "5K", " ", {}, "5K", false},
      {Op::Add, "5K", " 1K", {}, "5K", false},
      // A plain negative number does subtract, and so does a plain ".5".
      {Op::Add, "10", "-5", {}, "5", true},
      {Op::Add, "10", ".5", {}, "10.5", true},
  });
}

// Adding "0" leaves the amount alone, so each result shows how the first operand was read and
// rescaled. An exponent belongs to the number and the letters after it are the suffix: "5E3K" is
// 5000K, hence 5M. Steps up repeat as needed, so 1500000 goes through 1500K to 1.5M.
TEST(ForConvertNumbers, ReadingTexts) {
  CheckAll({
      // With or without the blank, and unnormalised.
      {Op::Add, "500", "0", {}, "500", true},
      {Op::Add, "500 ", "0", {}, "500", true},
      {Op::Add, " 12 ", "0", {}, "12", true},
      {Op::Add, "1500", "0", {}, "1.5K", false},
      {Op::Add, "1500000", "0", {}, "1.5M", false},
      {Op::Add, "1,500", "0", {}, "1.5K", false},
      {Op::Add, "+2", "0", {}, "2", true},
      // A lone trailing E is a suffix letter, not an exponent.
      {Op::Add, "5EE", "0", {}, "5EE", false},
      {Op::Add, "5E3", "0", {}, "5K", false},
      {Op::Add, "5E3K", "0", {}, "5M", false},
      {Op::Add, "2e-3K", "0", {}, "2", true},
      {Op::Add, "5 K", "0", {}, "5K", false},
      {Op::Add, ".5M", "0", {}, "500K", false},
      // One step down only.
      {Op::Add, "0.0001M", "0", {}, ".1K", false},
      {Op::Add, "1ZZZZZZZZZZ", "0", {}, "1ZZZZZZZZZZ", false},
  });
}

// An amount that rounds to zero thousandths loses its suffix as well: 1K × 0.00049 shows as "0",
// not "0K". The sum -0.0004K escapes this because it steps down to -0.4 before it is rounded.
TEST(ForConvertNumbers, DisplayRoundsToSevenDigitsFirst) {
  CheckAll({
      // 2.0005 is held as 2.00049996…: 7 digits give 2.000500, then 2.001.
      {Op::Add, "2.0005K", "0", {}, "2.001K", false},
      // The float just below 0.0005 becomes .001 the same way.
      {Op::Multiply, "1K", "0.00049999997", {}, ".001K", false},
      {Op::Multiply, "1K", "0.00049", {}, "0", false},
      {Op::Add, "12.3456M", "0", {}, "12.346M", false},
      {Op::Add, "-0.0004K", "0", {}, "-.4", true},
      {Op::Add, "100.1K", "0", {}, "100.1K", false},
  });
}

// The check means "at least", so equal amounts give true. The suffix decides first and the numbers
// count only when the suffixes are equal; neither side is rescaled. That is why "1K" against
// "1000" is true while "1500" against "1K" is false, and why -5K passes against 1.
TEST(ForConvertNumbers, Comparisons) {
  CheckAll({
      {Op::Compare, "999.999K", "1M", {}, "false", false},
      {Op::Compare, "1K", "1000", {}, "true", false},
      {Op::Compare, "0", "0", {}, "true", false},
      {Op::Compare, "500", "500 ", {}, "true", false},
      {Op::Compare, "1.5AA", "1.6AA", {}, "false", false},
      {Op::Compare, "1AAA", "999ZZ", {}, "true", false},
      {Op::Compare, "-5K", "1", {}, "true", false},
  });
}

// The numbers multiply and the suffix ranks add: AA (5) and ZZ (30) make 35, which is EEE. At the
// blank suffix the product is cut toward zero, so -7.5 gives "-7 " and -0.5 gives "0 " without a
// minus.
TEST(ForConvertNumbers, Products) {
  CheckAll({
      {Op::Multiply, "1500", "1", {}, "1.5K", false},
      {Op::Multiply, "-5", "1.5", {}, "-7", true},
      {Op::Multiply, "-0.5", "1", {}, "0", true},
      {Op::Multiply, "1AA", "1ZZ", {}, "1EEE", false},
      {Op::Multiply, "999", "999", {}, "998.001K", false},
      {Op::Multiply, "-2K", "3", {}, "-6K", false},
  });
}

// A zero, blank or empty operand on either side gives a bare "0" whatever the flags. Otherwise the
// ranks subtract, and a quotient below one steps down if it has letters: 2AA / 3 is 0.667AA, shown
// as 666.667T. A quotient is not stepped up, so 1500 / 1 stays "1500 ".
TEST(ForConvertNumbers, Quotients) {
  CheckAll({
      {Op::Divide, "5", "0", kPrice, "0", false},
      {Op::Divide, "5", "0 ", kPrice, "0", false},
      {Op::Divide, "5", " ", kPrice, "0", false},
      {Op::Divide, "5", "", kPrice, "0", false},
      {Op::Divide, "", "5", kPrice, "0", false},
      {Op::Divide, " ", "5", kFraction, "0", false},
      {Op::Divide, "0 ", "5", kCount, "0", false},
      {Op::Divide, "1M", "1K", kPrice, "1K", false},
      {Op::Divide, "1", "3000", kPrice, "1", true},
      {Op::Divide, "2AA", "3", kPrice, "666.667T", false},
      {Op::Divide, "1.5K", "1", kPrice, "1.5K", false},
      {Op::Divide, "1500", "1", kPrice, "1500", true},
      {Op::Divide, "10", "4", kCount, "2", true},
      {Op::Divide, "10K", "4", kCount, "2.5K", false},
      {Op::Divide, "1", "3", kCount, "1", true},
      {Op::Divide, "1", "100000", kFraction, "1E-05", false},
      {Op::Divide, "15", "1", kFraction, "15", false},
      {Op::Divide, "1M", "1", kFraction, "1000000", false},
      {Op::Divide, "1B", "1", kFraction, "1E+09", false},
      {Op::Divide, "1", "3", kFraction, "0.3333333", false},
      {Op::Divide, "2500", "1K", kPlainInt, "2.5", false},
  });
}

// Nothing ranks above 238, so a result that would need rank 239 becomes 999.999 at the top suffix
// and keeps its sign. 999 + 1 at the top would be 1000 one rank higher and is capped; 500 + 499 =
// 999 still fits.
TEST(ForConvertNumbers, TopSuffixIsTheLimit) {
  CheckAll({
      {Op::Add, "500ZZZZZZZZZZ", "499ZZZZZZZZZZ", {}, "999ZZZZZZZZZZ", false},
      {Op::Add, "999ZZZZZZZZZZ", "1ZZZZZZZZZZ", {}, "999.999ZZZZZZZZZZ", false},
      {Op::Add, "1e30ZZZZZZZZZZ", "0", {}, "999.999ZZZZZZZZZZ", false},
      {Op::Multiply, "1ZZZZZZZZZZ", "1K", {}, "999.999ZZZZZZZZZZ", false},
      {Op::Multiply, "1ZZZZZZZZZZ", "1ZZZZZZZZZZ", {}, "999.999ZZZZZZZZZZ", false},
      {Op::Multiply, "-1ZZZZZZZZZZ", "1K", {}, "-999.999ZZZZZZZZZZ", false},
      {Op::Multiply, "0ZZZZZZZZZZ", "1K", {}, "0", false},
      {Op::Multiply, "1ZZZZZZZZZZ", "0.5", {}, ".5ZZZZZZZZZZ", false},
      {Op::Divide, "999ZZZZZZZZZZ", "1", kPrice, "999ZZZZZZZZZZ", false},
  });
}

// Out-of-range values stop at the largest float instead of turning into infinity. Negative results
// are not scaled up to a suffix, so they appear as long plain numbers. A sum writes seven digits
// followed by zeros, while a product writes every digit of the float.
TEST(ForConvertNumbers, FloatRangeSaturates) {
  CheckAll({
      // 1e39 reads as the largest float, 340.282… at rank 12.
      {Op::Add, "1e39", "0", {}, "340.282HH", false},
      {Op::Add, "3e38", "3e38", {}, "340.282HH", false},
      {Op::Add, "-1e36K", "0", {}, "-340282300000000000000000000000000000000", true},
      {Op::Multiply, "-3e38", "2", {}, "-340282346638528859811704183484516925440", true},
      {Op::Divide, "3e38", "1e-38", kFraction, "3.402823E+38", false},
      {Op::Divide, "1e-30", "1e30", kFraction, "0", false},
      {Op::Divide, "1ZZZZZZZZZZ", "1", kFraction, "3.402823E+38", false},
  });
}

// Texts that are not suffix numbers get the answers documented in the header.
TEST(ForConvertNumbers, OperandsOutsideTheNotation) {
  // A suffix of up to ten characters that is not in the table counts as the blank one and the
  // number is kept, so "5X" is 5. A longer suffix makes the whole amount zero, as does a text with
  // no leading number.
  CheckAll({
      {Op::Add, "5X", "1", {}, "6", true},
      {Op::Add, "5k", "1K", {}, "1.005K", false},
      {Op::Add, "5X", "5X", {}, "10", true},
      {Op::Add, "abc", "5", {}, "5", true},
      {Op::Add, "", "", {}, "0", false},
      {Op::Add, "K", "2K", {}, "2K", false},
      {Op::Add, "5AAAAAAAAAAA", "1", {}, "1", true},  // an 11-letter suffix is too long
      {Op::Add, "5", "5abcdefghijk", {}, "5", true},
      {Op::Compare, "5k", "5", {}, "true", false},
      {Op::Compare, "5", "5k", {}, "true", false},
      {Op::Compare, "abc", "0", {}, "true", false},
      {Op::Compare, "abc", "1", {}, "false", false},
      {Op::Multiply, "5X", "2K", {}, "10K", false},
      {Op::Multiply, "inf", "2", {}, "0", true},
      {Op::Divide, "abc", "5", kPrice, "0", false},
      {Op::Divide, "5", "0K", kPrice, "0", false},
      {Op::Divide, "0.0", "5", kPrice, "0", false},
      {Op::Divide, "5", "1X", kPrice, "5", true},  // "1X" is 1 at the blank suffix: no rewrite to 1000
      {Op::Divide, "nan", "2", kFraction, "0", false},
  });
}

// The true quotients here are far below one: 1K / 3M is about 0.00033. Without the float flag they
// are raised to 1. With it, 0.0005 rounds up to ".001 ", while 0.00033 rounds to a bare "0".
TEST(ForConvertNumbers, DivisorRankingAboveDividend) {
  CheckAll({
      {Op::Divide, "1K", "3M", kPrice, "1", true},
      {Op::Divide, "1K", "2M", kFloat, ".001", true},
      {Op::Divide, "1K", "3M", kFloat, "0", false},
      {Op::Divide, "5K", "2M", kCount, "1", true},
  });
}

// Six accented letters take twelve bytes, more than the ten-character limit, but count as six: the
// suffix is merely unknown and the 5 survives. Twelve of them exceed the limit and the amount
// reads as zero.
TEST(ForConvertNumbers, SuffixLengthCountsCodePoints) {
  const std::string six = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";  // six two-byte letters
  EXPECT_EQ(ForConvertNumbers::FormatMoney("5" + six, "0"), "5 ");
  EXPECT_EQ(ForConvertNumbers::FormatMoney("5" + six + six, "0"), "0");
}

// The order of these lines is the test: each readable pair is followed by an unreadable one for
// the same function, so a leftover such as 10AA would show in the next result.
TEST(ForConvertNumbers, NoStateCarriesOverBetweenCalls) {
  EXPECT_EQ(ForConvertNumbers::FormatMoney("7AA", "3AA"), "10AA");
  EXPECT_EQ(ForConvertNumbers::FormatMoney("abc", "xyz"), "0");
  EXPECT_EQ(ForConvertNumbers::ConvertNumbersFactor("9M", "9"), "81M");
  EXPECT_EQ(ForConvertNumbers::ConvertNumbersFactor("", ""), "0 ");
  EXPECT_EQ(ForConvertNumbers::ConvertNumbersDivision("9M", "3", false, false, false), "3M");
  EXPECT_EQ(ForConvertNumbers::ConvertNumbersDivision("?", "?", false, false, false), "0");
}

}  // namespace

// The one integer-text reader, and the store access by kind that the web
// bridge and the sim console share.

#include "state/StoreValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "state/IntegerText.h"
#include "state/Store.h"

namespace tt::state {
namespace {

// One input with the answers of both readers. The fallback -1 is not the true value of any row, so
// a -1 in the leading column means that no number was read.
struct IntegerCase {
  std::string text;
  std::optional<int> whole;  // ReadInteger
  int leading;               // LeadingInteger with fallback -1
};

class IntegerText : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerText, ReadsTheWholeTextOrItsLeadingNumber) {
  EXPECT_EQ(ReadInteger(GetParam().text), GetParam().whole);
  EXPECT_EQ(LeadingInteger(GetParam().text, -1), GetParam().leading);
}

// The row "12 " separates the readers: ReadInteger refuses the trailing blank, while
// LeadingInteger stops there and gives 12. Neither skips a blank in front or takes a plus sign. On
// overflow the leading reader gives the fallback, not a clipped number.
INSTANTIATE_TEST_SUITE_P(State, IntegerText,
                         ::testing::Values(IntegerCase{"42", 42, 42}, IntegerCase{"-7", -7, -7},
                                           IntegerCase{"0", 0, 0},
                                           IntegerCase{"12 ", std::nullopt, 12},   // a count with the blank suffix
                                           IntegerCase{"", std::nullopt, -1},
                                           IntegerCase{" 5", std::nullopt, -1},
                                           IntegerCase{"+5", std::nullopt, -1},
                                           IntegerCase{"many", std::nullopt, -1},
                                           IntegerCase{"2147483648", std::nullopt, -1}));  // one past int

// The type argument sets the range: 2147483648 is refused as an int above, yet fits in 64 bits.
TEST(StoreValues, WideIntegersReadInTheirOwnType) {
  EXPECT_EQ(ReadInteger<std::int64_t>("2147483648"), 2147483648LL);
  EXPECT_EQ(LeadingInteger<std::int64_t>("9000000000 "), 9000000000LL);
}

// All three writes share the key "n", so a mix-up of kinds would show. 0.25 is exact in binary and
// returns as the same text; a missing float reads as zero and prints as "0".
TEST(StoreValues, EachKindWritesAndReadsItsOwnText) {
  Store store;
  ASSERT_TRUE(SetStoreValue(store, KeyKind::Int, "n", "41"));
  ASSERT_TRUE(SetStoreValue(store, KeyKind::Float, "n", "0.25"));
  ASSERT_TRUE(SetStoreValue(store, KeyKind::String, "n", "Картофель"));
  EXPECT_EQ(StoreValueText(store, KeyKind::Int, "n"), "41");
  EXPECT_EQ(StoreValueText(store, KeyKind::Float, "n"), "0.25");
  EXPECT_EQ(StoreValueText(store, KeyKind::String, "n"), "Картофель");
  EXPECT_EQ(StoreValueText(store, KeyKind::Float, "missing"), "0");
}

TEST(StoreValues, AValueThatDoesNotReadAsItsKindWritesNothing) {
  Store store;
  store.setInt("n", 3);
  store.setFloat("n", 1.5f);
  // An int needs the whole text to be a number, so "4 " is refused even though its leading number
  // is readable.
  for (const char* bad : {"4.5", "", "4 ", "x"}) EXPECT_FALSE(SetStoreValue(store, KeyKind::Int, "n", bad)) << bad;
  // A float must be finite and in range: 1e99 is past the float limit of about 3.4e38. The values
  // set at the top must survive all these refusals.
  for (const char* bad : {"inf", "nan", "1e99", "0.5x", ""})
    EXPECT_FALSE(SetStoreValue(store, KeyKind::Float, "n", bad)) << bad;
  EXPECT_EQ(store.getInt("n"), 3);
  EXPECT_EQ(store.getFloat("n"), 1.5f);
  EXPECT_EQ(ReadKeyKind("double"), std::nullopt);
  EXPECT_EQ(ReadKeyKind("float"), KeyKind::Float);
}

}  // namespace
}  // namespace tt::state

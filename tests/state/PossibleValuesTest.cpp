// Stored values the game can never write: found by key, and each put back to
// the nearest one it can hold; the game's own forms pass untouched.

#include "state/PossibleValues.h"

#include <gtest/gtest.h>

#include <string>

#include "state/Keys.h"
#include "state/Store.h"

namespace tt::state {
namespace {

// Stamps in these tests are judged against this fixed moment, so their distance ahead never
// depends on the day the tests run.
const LocalDateTime kNow{2027, 1, 3, 18, 0, 0};

// One stored value held as text whatever its kind, so a single table can mix ints, floats and
// strings.
struct Entry {
  KeyKind kind;
  std::string key;
  std::string value;  // read as the kind, as the console's `set` reads it
};

// Writes the entry under its own kind only. The parsers matter here: stof accepts "nan" and "inf",
// which is how non-finite floats get into the store, while stoi and stof throw on text that is no
// number or does not fit, so Int and Float rows need parsable values that fit.
Store storeWith(const Entry& e) {
  Store store;
  if (e.kind == KeyKind::Int) store.setInt(e.key, std::stoi(e.value));
  if (e.kind == KeyKind::Float) store.setFloat(e.key, std::stof(e.value));
  if (e.kind == KeyKind::String) store.setString(e.key, e.value);
  return store;
}

// Finding and repairing must agree: the text predicted before the repair has to be what the store
// holds after it. Every row holds one bad entry in an otherwise empty store, so a find or a repair
// can only come from that entry.
TEST(PossibleValues, ImpossibleValuesAreFoundByKeyAndRepairedToTheNearestPossible) {
  struct Case {
    Entry entry;
    std::string repaired;  // as StoreValueText reads it back
  };
  // The highest signed 64-bit number. The row with 9223372036854775808 is just one above it and
  // already comes back to this value.
  const std::string top64 = "9223372036854775807";
  // What counts as nearest depends on the key. Whole balances lose their fraction (12.5 becomes
  // 12) and stop at 0 and top64, a level stops at kHighestPlayerLevel, and a volume of 1e38 stops
  // at 1. A quantity with an unknown suffix keeps its number and gets a blank for the suffix, so
  // "5X" becomes "5 ", while one with no usable number becomes empty text.
  const Case cases[] = {
      {{KeyKind::String, "AllGold", "-5000"}, "0"},
      {{KeyKind::String, "AllGold", "NaN"}, "0"},
      {{KeyKind::String, "AllGold", "Infinity"}, top64},
      {{KeyKind::String, "AllGold", "1e308"}, top64},
      {{KeyKind::String, "AllGold", "12.5"}, "12"},
      {{KeyKind::String, "AllOI", std::string(400, '9')}, top64},
      {{KeyKind::String, "AllOI", "9223372036854775808"}, top64},
      {{KeyKind::String, "AllOI", "lots"}, "0"},
      {{KeyKind::Int, "LevelPlayer", "-5"}, "0"},
      {{KeyKind::Int, "LevelPlayer", "5000000"}, std::to_string(kHighestPlayerLevel)},
      {{KeyKind::Int, "LevelPlayer", "2147483647"}, std::to_string(kHighestPlayerLevel)},
      {{KeyKind::Int, "Count_Card_60", "-3"}, "0"},
      {{KeyKind::Int, "Card_7_level", "-1"}, "0"},
      {{KeyKind::Int, "CurStep", "-2"}, "0"},
      {{KeyKind::Float, "Music", "nan"}, "0"},
      {{KeyKind::Float, "Sound", "1e38"}, "1"},
      {{KeyKind::Float, "Cards_2_chanse", "1e38"}, "10000"},
      {{KeyKind::Float, "Cards_2_chanse", "-4"}, "0"},
      {{KeyKind::Float, "Card_3Time", "1e38"}, "86400"},
      {{KeyKind::Float, "Card_3Time", "-1"}, "86400"},  // no first value given: the slowest cycle
      {{KeyKind::Float, "Card_3Time", "inf"}, "86400"},
      {{KeyKind::Float, "SomeOtherFloat", "inf"}, "3.402823E+38"},
      {{KeyKind::String, "Card_3_allCount", "NaN"}, ""},
      {{KeyKind::String, "Card_3_allCount", "Infinity"}, ""},
      {{KeyKind::String, "All_potato_1_allCount", "1e308"}, "999.999ZZZZZZZZZZ"},
      {{KeyKind::String, "Card_3Previosly", "5X"}, "5 "},
      {{KeyKind::String, "CurrentComrades", "12k"}, "12 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.key + " = " + c.entry.value);
    Store store = storeWith(c.entry);
    // Taken before the repair, since it reads the contents without changing them and would find
    // nothing afterwards.
    const std::optional<ImpossibleValue> found = findImpossibleValue(store.contents(), kNow);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->key, c.entry.key);
    EXPECT_EQ(found->repaired, c.repaired);
    const auto repaired = repairImpossibleValues(store, kNow);
    ASSERT_EQ(repaired.size(), 1u);
    EXPECT_EQ(StoreValueText(store, c.entry.kind, c.entry.key), c.repaired);
    // Repairing must settle in one pass. If a repaired value were itself impossible, every later
    // check would report it again.
    EXPECT_FALSE(findImpossibleValue(store.contents(), kNow)) << "a repaired value is a possible one";
  }
}

// Guards against rules that are too strict: a false find here would change or refuse a save the
// game wrote itself.
TEST(PossibleValues, WhatTheGameWritesPassesAsItIs) {
  // Several rows sit right on a limit: the highest 64-bit balance, the highest level, and the same
  // 999.999ZZZZZZZZZZ that an oversized quantity is cut down to. The 2029 stamp is one day short
  // of two years after kNow, so it still passes. Others show that a rule depends on both key and
  // kind, as with Start_time_count held as a string.
  const Entry possible[] = {
      {KeyKind::String, "AllGold", "0"},
      {KeyKind::String, "AllGold", ""},
      {KeyKind::String, "AllOI", "9223372036854775807"},
      {KeyKind::Int, "LevelPlayer", "0"},  // read as level 1
      {KeyKind::Int, "LevelPlayer", std::to_string(kHighestPlayerLevel)},
      {KeyKind::Int, "Comrades_2", "-7"},   // not a key the table names
      {KeyKind::Float, "Music", "0.001"},
      {KeyKind::Float, "Cards_1_chanse", "7.25"},
      {KeyKind::Float, "Card_50Time", "69"},
      {KeyKind::String, "Card_3_allCount", "228.496AA"},
      {KeyKind::String, "Card_3_allCount", " "},
      {KeyKind::String, "Comrades_1_allCount", "362 "},
      {KeyKind::String, "All_OI_allCountMinus", "-12.5K"},
      {KeyKind::String, "Card_1_ForLevelOI", "999.999ZZZZZZZZZZ"},
      {KeyKind::String, "Comrades_Cell_Temp3", "NaN"},  // a plain text, not a quantity
      {KeyKind::String, "CloseTime", "12/17/2024 3:57:00 PM"},
      {KeyKind::String, "Card_free_Time", "1/2/2029 6:00:00 PM"},  // a clock a year ahead, put right
      {KeyKind::String, "Start_time_count", "not a stamp"},   // an int under this name; as a string, no rule
      {KeyKind::String, "ShopNameCard1", "Infinity"},
  };
  for (const Entry& e : possible) {
    SCOPED_TRACE(e.key + " = " + e.value);
    Store store = storeWith(e);
    EXPECT_FALSE(findImpossibleValue(store.contents(), kNow));
    EXPECT_TRUE(repairImpossibleValues(store, kNow).empty());
  }
}

// Time stamps are the exception to find and repair going together: they are reported, yet the
// repair neither changes nor lists them. A caller must therefore not take an empty repair list to
// mean that nothing impossible is left.
TEST(PossibleValues, AnUnreadableOrFarAheadTimeStampIsRefusedButLeftAsItIsInASaveOnTheDevice) {
  // Two ways to fail: text that does not parse as a stamp ("tomorrow", or a month of 13) and a
  // readable stamp too far ahead of kNow.
  const Entry stamps[] = {
      {KeyKind::String, "Start_time_4", "tomorrow"},
      {KeyKind::String, "CloseTime", "1/1/9999 12:00:00 AM"},
      {KeyKind::String, "Chest_free_Time", "3/1/2029 6:00:00 PM"},  // over two years ahead
      {KeyKind::String, "LastCallAds", "13/1/2027 1:00:00 PM"},
  };
  for (const Entry& e : stamps) {
    SCOPED_TRACE(e.key + " = " + e.value);
    Store store = storeWith(e);
    const std::optional<ImpossibleValue> found = findImpossibleValue(store.contents(), kNow);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->key, e.key);
    EXPECT_TRUE(repairImpossibleValues(store, kNow).empty());
    EXPECT_EQ(store.getString(e.key), e.value);
  }
}

// The third argument supplies first values by key. With it, -1 becomes 4.5 instead of the 86400
// used without one, and "NaN" becomes "12" instead of empty text. AllGold has no entry in it, so
// -5 still goes to the nearest possible value, 0.
TEST(PossibleValues, AnUnreadableCycleOrYieldGoesBackToItsFirstValueWhenOneIsGiven) {
  Store store;
  store.setFloat("Card_3Time", -1.0f);
  store.setString("Card_3Previosly", "NaN");
  store.setString(std::string(keys::kAllGold), "-5");
  StoreContents first;
  first.floats["Card_3Time"] = 4.5f;
  first.strings["Card_3Previosly"] = "12";
  const auto repaired = repairImpossibleValues(store, kNow, first);
  // The single float comes ahead of both strings, although it was not the only key set and the
  // list spans two kinds.
  ASSERT_EQ(repaired.size(), 3u);
  EXPECT_EQ(repaired[0].key, "Card_3Time") << "ints, floats, strings, each in key order";
  EXPECT_EQ(store.getFloat("Card_3Time"), 4.5f);
  EXPECT_EQ(store.getString("Card_3Previosly"), "12");
  EXPECT_EQ(store.getString(keys::kAllGold), "0");
  // Absent keys are not impossible values, so a store with nothing in it passes.
  EXPECT_EQ(findImpossibleValue(StoreContents{}, kNow), std::nullopt);
}

}  // namespace
}  // namespace tt::state

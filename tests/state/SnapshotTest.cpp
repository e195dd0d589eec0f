/*
 * Checks the snapshot text format in both directions: what writeSnapshot produces, and what
 * readSnapshot and restoreSnapshot accept. A text is a format line, a save line with the
 * generation, one tab-separated line per entry, and an end line with entry count and check sum.
 * Round trips show that no value is lost, while damaged and forged texts show that reading fails
 * as a whole. withEnd and forged seal handmade texts with a correct sum, since otherwise the sum
 * would refuse them before their content was looked at.
 */
#include "state/Snapshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "state/Crc32.h"

namespace tt::state {
namespace {

// Holds the awkward values of each kind. Card_1 appears as int, float and string at once, because
// the kinds do not share their keys, and an empty key is allowed.
StoreContents sample() {
  StoreContents c;
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  c.ints = {{"LevelPlayer", 3}, {"Start_time_count", -2147483647 - 1}, {"", 7}, {"Card_1", 2147483647}};
  // NaN differs from itself under float ==, and -0.0f equals 0.0f, so the round trip test relies
  // on StoreContents comparing floats more strictly than that.
  c.floats = {{"Music", 0.1f},
              {"Card_1Time", 1.0f / 3.0f},
              {"Card_1", -0.0f},
              {"tiny", std::numeric_limits<float>::denorm_min()},
              {"big", std::numeric_limits<float>::max()},
              {"inf", -std::numeric_limits<float>::infinity()},
              {"nan", std::numeric_limits<float>::quiet_NaN()}};
  // The "control" value passes its length because a plain C string would end at the inner NUL; the
  // 15 bytes take in the literal's closing NUL as well. In "back\\slash" the value starts with a
  // real backslash and a t, which must not come back as a tab.
  c.strings = {{"AllOI", "125"},
               {"empty", ""},
               {"blank", " "},
               {"Card_1", "1.5K"},
               {"multi\nline\tkey", "a\tb\nc\r\nd"},
               {"back\\slash", "\\t is not a tab"},
               {"Russian", "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0 \xF0\x9F\xA5\x94"},
               {"control", std::string("nul\0bell\a del\x7F", 15)},
               {"not utf-8", "\xFF\xC0\x80 cut \xE2\x82"}};
  return c;
}

// Adds a correct end line, to reach the checks behind the check sum.
std::string withEnd(std::string text, std::size_t count) {
  return text + fmt::format("end {} {:08x}\n", count, crc32(text));
}
// The body is whole entry lines. A count that differs from their number is itself one of the cases
// below.
std::string forged(std::string_view body, std::size_t count) {
  return withEnd("tuber-store 1\nsave 1\n" + std::string(body), count);
}

TEST(Snapshot, RoundTripKeepsEveryEntryExactly) {
  const StoreContents original = sample();
  const std::string text = writeSnapshot(original, 42);
  Result<Snapshot> back = readSnapshot(text);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_TRUE(back->contents == original);
  EXPECT_EQ(back->generation, 42u);
  // Same contents, same text: entries are written in a fixed order.
  EXPECT_EQ(writeSnapshot(back->contents, 42), text);
}

TEST(Snapshot, TextIsValidLineOrientedUtf8) {
  const std::string text = writeSnapshot(sample(), 1);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(text.rfind("tuber-store 1\nsave 1\n", 0), 0u);
  // A tab separates fields and a line feed ends an entry, so both are escaped inside keys and
  // values.
  EXPECT_NE(text.find("s\tmulti\\nline\\tkey\ta\\tb\\nc\\r\\nd\n"), std::string::npos);
  EXPECT_NE(text.find("s\tnot utf-8\t\\xff\\xc0\\x80 cut \\xe2\\x82\n"), std::string::npos);
  EXPECT_NE(text.find("f\tMusic\t0.1\n"), std::string::npos);
  // Without the cast, bytes above 0x7F would be negative where char is signed, and the Russian
  // text would fail the check.
  for (char c : text) EXPECT_TRUE(c == '\n' || c == '\t' || static_cast<unsigned char>(c) >= 0x20) << int(c);
}

TEST(Snapshot, FloatsRoundTripBitForBit) {
  StoreContents c;
  // A spread of bit patterns over the whole float range, NaNs aside.
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 42'949u) {
    // The loop counter has 64 bits because a 32-bit one could never pass 0xFFFFFFFF and the loop
    // would not end.
    const std::uint32_t pattern = static_cast<std::uint32_t>(bits);
    float f;
    std::memcpy(&f, &pattern, sizeof f);
    // True for NaN alone; sample() covers that value.
    if (f != f) continue;
    c.floats.emplace(std::to_string(bits), f);
  }
  // The stride gives about 100,000 patterns and NaNs take up less than one percent, so a lower
  // count means the loop lost values.
  ASSERT_GT(c.floats.size(), 90'000u);
  Result<Snapshot> back = readSnapshot(writeSnapshot(c));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_TRUE(back->contents == c);
}

TEST(Snapshot, EmptyStoreRoundTrips) {
  Result<Snapshot> back = readSnapshot(writeSnapshot({}, 0));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_TRUE(back->contents.empty());
}

// The cuts run from empty text to text lacking just its last line feed, and each must fail.
TEST(Snapshot, EveryCutAndEveryFlippedByteIsAnErrorAndLeavesTheTargetAlone) {
  StoreContents small;
  small.ints = {{"LevelPlayer", 2}};
  small.floats = {{"Music", 0.5f}};
  small.strings = {{"AllOI", "10"}, {"k\ney", ""}};
  const std::string text = writeSnapshot(small, 3);

  // Filled with an entry the snapshot lacks, so a restore that clears or half fills the target
  // before failing is noticed.
  StoreContents target;
  target.strings = {{"keep", "me"}};
  const StoreContents before = target;

  for (std::size_t len = 0; len < text.size(); ++len) {
    EXPECT_FALSE(restoreSnapshot(text.substr(0, len), target).ok()) << "cut at " << len;
    EXPECT_TRUE(target == before);
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The masks change the lowest bit, the case of a letter and the top bit. With 0x01, "save 3"
    // turns into "save 2", which is well formed and caught by the sum alone.
    for (unsigned char mask : {0x01, 0x20, 0x80}) {
      std::string damaged = text;
      damaged[i] = static_cast<char>(damaged[i] ^ mask);
      EXPECT_FALSE(restoreSnapshot(damaged, target).ok()) << "byte " << i << " ^ " << int(mask);
      EXPECT_TRUE(target == before);
    }
  }
  ASSERT_TRUE(restoreSnapshot(text, target).ok());
  // A successful restore replaces the contents instead of merging: "keep" is gone.
  EXPECT_TRUE(target == small);
}

TEST(Snapshot, MalformedContentBehindAGoodCheckSumIsRejected) {
  struct Case {
    const char* why;
    std::string text;
  };
  // Cases built with forged or withEnd carry a correct sum, so the parser has to refuse them
  // itself; 2147483648, for example, is one above the largest int.
  const Case cases[] = {
      {"wrong version", "tuber-store 2\nsave 1\nend 0 00000000\n"},
      {"no version", "tuber-store \nsave 1\nend 0 00000000\n"},
      {"other text", "{\"LevelPlayer\": 3}"},
      {"empty", ""},
      {"entry count", forged("i\ta\t1\n", 2)},
      {"key twice", forged("i\ta\t1\ni\ta\t2\n", 2)},
      {"unknown kind", forged("b\ta\t1\n", 1)},
      {"int too big", forged("i\ta\t2147483648\n", 1)},
      {"int with junk", forged("i\ta\t12x\n", 1)},
      {"empty int", forged("i\ta\t\n", 1)},
      {"float junk", forged("f\ta\t1.5.\n", 1)},
      {"bad escape", forged("s\ta\t\\q\n", 1)},
      {"cut escape", forged("s\ta\t\\x4\n", 1)},
      {"lone backslash", forged("s\ta\\\t1\n", 1)},
      {"stray tab", forged("s\ta\tb\tc\n", 1)},
      {"no value", forged("s\ta\n", 1)},
      {"no save line", withEnd("tuber-store 1\n", 0)},
      {"bad save line", withEnd("tuber-store 1\nsave x\n", 0)},
  };
  for (const Case& c : cases) EXPECT_FALSE(readSnapshot(c.text).ok()) << c.why;
  // The forging itself is sound.
  EXPECT_TRUE(readSnapshot(forged("s\ta\t\\x41\n", 1)).ok());

  // The header says format 2, but the sum is wrong, so the number cannot be believed and the text
  // counts as damaged.
  EXPECT_EQ(readSnapshot(cases[0].text).fault(), StoreFault::Unreadable) << "a damaged header is damage";
}

// A sealed text in a later format comes from a newer build: it is told apart
// from damage, so the caller keeps it instead of starting over it.
TEST(Snapshot, ALaterFormatIsNewerNotDamaged) {
  Result<Snapshot> later = readSnapshot(withEnd("tuber-store 2\nsave 1\n", 0));
  ASSERT_FALSE(later.ok());
  EXPECT_EQ(later.fault(), StoreFault::NewerVersion);
  EXPECT_NE(later.error().find("format 2"), std::string::npos) << later.error();
  // A lower format number is no sign of a newer build, so even a sealed text is Unreadable.
  Result<Snapshot> earlier = readSnapshot(withEnd("tuber-store 0\nsave 1\n", 0));
  ASSERT_FALSE(earlier.ok());
  EXPECT_EQ(earlier.fault(), StoreFault::Unreadable);
}

// Zero counts as the step after kMax. A plain a > b would get two of these cases wrong, {0, kMax}
// and {kMax, 0}. Equal generations are not newer in either direction.
TEST(Snapshot, GenerationsCompareRoundTheCounter) {
  constexpr std::uint64_t kMax = ~std::uint64_t{0};
  struct Case {
    std::uint64_t a, b;
    bool newer;
  };
  const Case cases[] = {
      {2, 1, true}, {1, 2, false}, {5, 5, false}, {0, kMax, true}, {kMax, 0, false}, {kMax, kMax - 1, true},
  };
  for (const Case& c : cases) EXPECT_EQ(isNewerGeneration(c.a, c.b), c.newer) << c.a << " after " << c.b;
}

}  // namespace
}  // namespace tt::state

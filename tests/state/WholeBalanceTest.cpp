// The whole-number credit near the 64-bit limits: it stops there instead of
// wrapping round to the other sign (natively and in wasm alike).

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "state/WholeBalance.h"

namespace tt::testing {
namespace {

constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();

TEST(WholeBalance, AddsExactlyUpToTheLimitsAndStopsThere) {
  struct Case {
    std::int64_t balance, amount, expected;
  };
  const Case cases[] = {
      {40, 12, 52},
      {40, -52, -12},
      {kHighest - 5, 5, kHighest},
      {kHighest - 5, 6, kHighest},
      {kHighest, kHighest, kHighest},
      {kHighest, -1, kHighest - 1},
      {kLowest + 5, -6, kLowest},
      {kLowest, kLowest, kLowest},
      {kLowest, kHighest, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(state::AddSaturating(c.balance, c.amount), c.expected) << c.balance << " + " << c.amount;
  }
}

}  // namespace
}  // namespace tt::testing

// The timed offers against clocks that lie, apart from any scene.

#include <gtest/gtest.h>

#include "shop/OfferClock.h"
#include "state/TimeStamp.h"

namespace tt::shop {
namespace {

// Both limits are tested to the second. The sale includes second 86400, the hidden time runs from
// 86401 to 604799, and at 604800, seven days, a new draw is due. No elapsed time at all also means
// a new draw.
TEST(SpecialPhase, ADayOnSaleTheRestOfTheWeekHiddenThenANewDraw) {
  struct Case {
    std::optional<long long> elapsed;
    SpecialPhase phase;
  };
  for (const Case& c : {Case{std::nullopt, SpecialPhase::New}, Case{0, SpecialPhase::OnSale},
                        Case{86400, SpecialPhase::OnSale}, Case{86401, SpecialPhase::Hidden},
                        Case{604799, SpecialPhase::Hidden}, Case{604800, SpecialPhase::New},
                        Case{604800LL * 100, SpecialPhase::New}}) {
    SCOPED_TRACE(c.elapsed ? *c.elapsed : -1);
    EXPECT_EQ(PhaseOfSpecial(c.elapsed), c.phase);
  }
}

// No result means that the stored start stays as it is. That holds for a start equal to now, and
// for text that is empty or names a month 13.
TEST(ReanchoredStart, OnlyAStartInTheFutureMovesAndAnEndedPeriodGoesBackItsLength) {
  const state::LocalDateTime now{2024, 3, 10, 12, 0, 0, 0};
  const std::string past = state::formatTimeStamp({2024, 3, 10, 11, 0, 0, 0});
  const std::string future = state::formatTimeStamp({2024, 3, 11, 9, 0, 0, 0});
  EXPECT_FALSE(ReanchoredStart(past, now, false, 100));
  EXPECT_FALSE(ReanchoredStart(state::formatTimeStamp(now), now, false, 100));
  EXPECT_FALSE(ReanchoredStart("", now, false, 100));
  EXPECT_FALSE(ReanchoredStart("13/45/2024 1:00:00 PM", now, false, 100));
  EXPECT_EQ(ReanchoredStart(future, now, false, 86400), now);
  const auto ended = ReanchoredStart(future, now, true, 86400);
  ASSERT_TRUE(ended);
  // One day and one second back: the hidden week runs its whole length from now.
  EXPECT_EQ(*state::secondsSince(state::formatTimeStamp(*ended), now), 86401);
  // The extra second matters: at 86400 the offer would still be on sale, so an ended sale would
  // open again.
  EXPECT_EQ(PhaseOfSpecial(86401), SpecialPhase::Hidden);
}

}  // namespace
}  // namespace tt::shop

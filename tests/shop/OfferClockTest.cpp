// The weekly special's phases against clocks that lie, apart from any scene.

#include <gtest/gtest.h>

#include "shop/OfferClock.h"

namespace tt::shop {
namespace {

TEST(SpecialPhase, ADayOnSaleTheRestOfTheWeekHiddenThenANewDraw) {
  struct Case {
    std::optional<long long> elapsed;
    bool dayEnded;
    SpecialPhase phase;
  };
  for (const Case& c : {Case{std::nullopt, false, SpecialPhase::New}, Case{0, false, SpecialPhase::OnSale},
                        Case{86400, false, SpecialPhase::OnSale}, Case{86400, true, SpecialPhase::OnSale},
                        Case{86401, false, SpecialPhase::Hidden}, Case{604799, true, SpecialPhase::Hidden},
                        Case{604800, true, SpecialPhase::New}, Case{604800LL * 100, false, SpecialPhase::New},
                        // The clock behind the start: the day runs on, or stays over once seen to end.
                        Case{-86400, false, SpecialPhase::OnSale}, Case{-1, true, SpecialPhase::Hidden},
                        Case{-604800LL * 52 * 8000, true, SpecialPhase::Hidden}}) {
    SCOPED_TRACE(::testing::Message() << (c.elapsed ? *c.elapsed : -1) << (c.dayEnded ? " ended" : ""));
    EXPECT_EQ(PhaseOfSpecial(c.elapsed, c.dayEnded), c.phase);
  }
}

}  // namespace
}  // namespace tt::shop

#include "shop/OfferClock.h"

#include "state/ClockPeriod.h"

namespace tt::shop {

SpecialPhase PhaseOfSpecial(std::optional<long long> elapsed, bool dayEnded) {
  if (!elapsed) return SpecialPhase::New;
  if (state::PeriodLeft(static_cast<double>(*elapsed), kSpecialWeekSeconds) <= 0) return SpecialPhase::New;
  // Behind the start nothing says how much of the day is left: it runs on
  // unless its countdown already saw it end.
  if (*elapsed < 0) return dayEnded ? SpecialPhase::Hidden : SpecialPhase::OnSale;
  return *elapsed <= kSpecialDaySeconds ? SpecialPhase::OnSale : SpecialPhase::Hidden;
}

}  // namespace tt::shop

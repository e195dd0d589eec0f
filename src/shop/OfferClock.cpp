/*
 * Turns a start stamp and the current time into the special's phase, and moves a start that lies
 * in the future.
 */
#include "shop/OfferClock.h"

namespace tt::shop {

SpecialPhase PhaseOfSpecial(std::optional<long long> elapsed) {
  if (!elapsed) return SpecialPhase::New;
  if (*elapsed <= kSpecialDaySeconds) return SpecialPhase::OnSale;
  if (*elapsed < kSpecialWeekSeconds) return SpecialPhase::Hidden;
  return SpecialPhase::New;
}

std::optional<state::LocalDateTime> ReanchoredStart(std::string_view start, const state::LocalDateTime& now,
                                                    bool periodEnded, long long periodSeconds) {
  const auto elapsed = state::secondsSince(start, now);
  if (!elapsed || *elapsed >= 0) return std::nullopt;
  // For the special this is 86401 seconds, which reads as Hidden at once, since PhaseOfSpecial
  // still counts 86400 as OnSale.
  const std::int64_t back = periodEnded ? (periodSeconds + 1) * 1000 : 0;
  return state::fromCivilMilliseconds(state::toCivilMilliseconds(now) - back);
}

}  // namespace tt::shop

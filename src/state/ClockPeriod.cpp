/*
 * Subtracts elapsed time from a period's length and clamps the result, parsing a saved start first
 * if given one.
 */
#include "state/ClockPeriod.h"

#include <algorithm>

namespace tt::state {

// The inner max keeps the upper bound from falling below 0, which std::clamp forbids; a negative
// length yields 0.
double PeriodLeft(double elapsed, double length) { return std::clamp(length - elapsed, 0.0, std::max(0.0, length)); }

std::optional<double> PeriodLeft(std::string_view start, double length, const LocalDateTime& now) {
  const auto elapsed = secondsSince(start, now);
  if (!elapsed) return std::nullopt;
  return PeriodLeft(*elapsed, length);
}

}  // namespace tt::state

#pragma once
// The one rule every timed offer keeps against a device clock that can be set
// back or forward: how much of a period measured from a stored start is left.
//
// Set back (the clock reads earlier than the start): nothing can tell how much
// of the period has really passed, so it is still running, with at most its
// whole length to go. The stored start is never moved for it: put right, the
// clock finds the same period, ending at start + length as before, so a trip
// of the clock into the past and back gives nothing.
// Set forward past the end: the period has ended once, however many lengths
// would fit; nothing is owed for the ones in between.

#include <optional>
#include <string_view>

#include "state/TimeStamp.h"

namespace tt::state {

// Seconds left of a period of `length` seconds whose start lies `elapsed`
// seconds before now (negative: after now), from 0 (ended) to `length`.
double PeriodLeft(double elapsed, double length);

// The same from a saved start; nullopt when `start` is not a time stamp.
std::optional<double> PeriodLeft(std::string_view start, double length, const LocalDateTime& now);

}  // namespace tt::state

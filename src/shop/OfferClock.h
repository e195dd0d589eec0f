#pragma once
// The weekly special's phases and the shop's timed periods, kept against a
// device clock that can be set back or forward by the rule of
// state/ClockPeriod: a start is never moved, a clock behind it leaves the
// period running, a clock far ahead ends it once.

#include <optional>

namespace tt::shop {

// The weekly special: on sale for a day, hidden until a week has passed
// since it started, then drawn anew.
inline constexpr long long kSpecialDaySeconds = 86400;
inline constexpr long long kSpecialWeekSeconds = 604800;
inline constexpr int kSpecialMinutes = 1440;
// The free chest's period.
inline constexpr int kFreeChestMinutes = 240;

enum class SpecialPhase { New, OnSale, Hidden };

// What the special's refresh does with whole seconds `elapsed` since its
// start (negative: the clock reads earlier than it); nullopt (no start, or
// one that cannot be read) draws a new one. `dayEnded`: its countdown has
// seen the day end, which a clock behind the start cannot undo.
SpecialPhase PhaseOfSpecial(std::optional<long long> elapsed, bool dayEnded);

}  // namespace tt::shop

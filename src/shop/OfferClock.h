#pragma once
// The rules the shop's timed offers keep against a device clock that can be
// set back or forward, apart from any scene.
//
// Set back: a period whose start lies in the future has not been seen to end.
// Its start is moved to now, so it runs out no sooner than its whole length
// from now, and stays that way across restarts.
// Set forward: a period that would have passed many times over has passed
// once; nothing is paid for the periods in between.

#include <optional>
#include <string_view>

#include "state/TimeStamp.h"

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
// start; nullopt (no start, or one that cannot be read) draws a new one.
// A start in the future is moved first (ReanchoredStart).
SpecialPhase PhaseOfSpecial(std::optional<long long> elapsed);

// The start to store instead when `start` lies after `now`, or nullopt when
// it is sound. A period already seen to end (`periodEnded`) is placed its
// length and one second back, so what follows its end (the special's hidden
// week) still runs its whole length from now.
std::optional<state::LocalDateTime> ReanchoredStart(std::string_view start, const state::LocalDateTime& now,
                                                    bool periodEnded, long long periodSeconds);

}  // namespace tt::shop

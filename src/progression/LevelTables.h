#pragma once
// The player level's tables: the steps a level's bar needs, the avatar band
// a level shows, and the rank text. Pure functions, so the tables are tested
// as tables.

#include <string>

namespace tt::platform {
class Localisation;
}

namespace tt::progression {

// The last level the step table and the mission sheet name.
inline constexpr int kLastTableLevel = 99;
// Avatar pictures per colour variant, band 0 … 9.
inline constexpr int kAvatarBands = 10;

// Steps the bar of `level` needs. Levels past the table keep the last
// level's count, after a restart as within a run, so a level above 99 is
// passed like level 99 whatever the player did in between.
int StepsForLevel(int level);

// The avatar band of `level`, 0 … 9; -1 for a negative level (nothing changes).
int AvatarBand(int level);

// "<rank> <level>", the word from "Localization.rank" ("Rank" without a table).
std::string RankText(const platform::Localisation* localisation, int level);

}  // namespace tt::progression

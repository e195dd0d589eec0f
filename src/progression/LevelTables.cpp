/*
 * Looks up a level's bar steps and avatar band in small constant tables sorted by level, and joins
 * the rank word to the level number.
 */
#include "progression/LevelTables.h"

#include "platform/Localisation.h"

namespace tt::progression {

int StepsForLevel(int level) {
  constexpr struct { int last, steps; } kTable[] = {{1, 3},   {2, 6},   {3, 7},   {4, 8},   {19, 10},
                                                    {39, 12}, {59, 14}, {79, 16}, {98, 18}, {99, 20}};
  // Each row holds the last level it covers, so the first match wins: level 20 passes the row
  // ending at 19 and takes 12 steps from the one ending at 39.
  for (const auto& row : kTable)
    if (level <= row.last) return row.steps;
  return kTable[std::size(kTable) - 1].steps;
}

int AvatarBand(int level) {
  if (level < 0) return -1;
  constexpr int kFirstLevelOfBand[kAvatarBands] = {0, 3, 5, 7, 10, 20, 30, 45, 60, 80};
  int band = 0;
  // The last start not above the level wins: level 12 passes 0, 3, 5, 7 and 10, which gives band
  // 4.
  for (int b = 0; b < kAvatarBands; ++b)
    if (level >= kFirstLevelOfBand[b]) band = b;
  return band;
}

std::string RankText(const platform::Localisation* localisation, int level) {
  const std::string word = localisation ? localisation->text("Localization.rank") : std::string("Rank");
  return word + " " + std::to_string(level);
}

}  // namespace tt::progression

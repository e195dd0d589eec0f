/*
 * Picks a level's chest record by scanning the missions offered at that level for the chest with
 * the highest number, then asking the chest config for the record that follows it. Results point
 * into the chest config passed in, which must outlive them.
 */
#include "content/LevelChest.h"

namespace tt::content {

std::string_view BestMissionChest(const ChestsConfig& chests, const MissionsConfig& sheet, int level) {
  const int sheetLevel = SheetLevel(level);
  const ChestConfig* best = nullptr;
  // Level 120 plays sheet level 99, so subs 1 to 20 are scanned; level 0 offers none and yields
  // "".
  for (int sub = 1; sub <= OfferedSubMissions(sheetLevel); ++sub) {
    const MissionConfig* mission = sheet.Find(sheetLevel, sub);
    const ChestConfig* chest = mission ? chests.Find(mission->rewardMission) : nullptr;
    if (chest && chest->hasOI && (!best || chest->number > best->number)) best = chest;
  }
  return best ? std::string_view(best->kind) : std::string_view();
}

const ChestConfig* LevelChestAt(const ChestsConfig& chests, const MissionsConfig& sheet, int level) {
  if (const ChestConfig* chest = chests.LevelChestAfter(BestMissionChest(chests, sheet, level))) return chest;
  return chests.levelChests.empty() ? nullptr : &chests.levelChests.front().chest;
}

}  // namespace tt::content

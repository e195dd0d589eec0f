#pragma once
// Which chest record the rank-up's level chest of a player level takes: the
// one that follows the best chest of the level's missions.

#include <string_view>

#include "content/ChestsConfig.h"
#include "content/MissionsConfig.h"

namespace tt::content {

// The highest chest kind with odds (chest_1 … chest_6) that a mission of
// `level` gives (levels past the sheet play its last level); "" when none does.
std::string_view BestMissionChest(const ChestsConfig& chests, const MissionsConfig& sheet, int level);

// The level chest of `level`: the record after its best mission chest. A
// level whose best chest has no record of its own takes the first record;
// nullptr only when the content lists none.
const ChestConfig* LevelChestAt(const ChestsConfig& chests, const MissionsConfig& sheet, int level);

}  // namespace tt::content

#pragma once
// The mission sheet, data/Missions.txt, read once into an index by key
// "<level>_<sub>". The sheet's own text is kept for the game's resource
// "Missions".

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tt::content {

inline constexpr int kSheetLastLevel = 99;

// Sub-missions the slots offer at a level (1 … 99); 0 for any other level.
int OfferedSubMissions(int level);

// Levels past the sheet play the sheet's last level again, with the price of
// every mission on a resource or a producer's units multiplied by
// kPriceRisePerLevel once for each level beyond it. Those grow as the
// economy does; a count of actions (comrade upgrades, biomes, cards from
// chests, OI gained) grows with play time only, so it keeps level 99's price:
// doubled every level, it soon asks what no level can give.
inline constexpr std::string_view kPriceRisePerLevel = "2";
// The sheet level whose lines `level` plays: the level itself up to the
// sheet's last, that last level beyond it.
int SheetLevel(int level);
// A mission price of the sheet as `level` asks it (the price itself within
// the sheet's levels).
std::string PriceAtLevel(std::string_view sheetPrice, int level, std::string_view counter);
// Whether a mission on `counter` asks more past the sheet's last level.
bool PriceRisesPastTheSheet(std::string_view counter);

struct MissionConfig {
  std::string key;  // "<level>_<sub>"
  int level = 0;
  int sub = 0;
  int line = 0;                  // 1-based line of the sheet
  std::string discribeMission;       // localisation key of the long description
  std::string shortDiscribeMission;  // localisation key of the short description
  std::string priceMission;          // suffix number
  std::string rewardMission;         // chest kind, "Potato_1", "main_resource_yellow" or "main_resource_blue"
  std::string countRewardMission;    // amount of a non-chest reward; "" for a chest
  std::string saveNameMission;       // progress counter key
  std::string nameImageMission;      // picture, without the line end the sheet's field carries
};

struct MissionsConfig {
  std::string sheet;                   // the text as read, CR LF line ends
  std::vector<MissionConfig> missions;  // in sheet order
  std::map<std::string, std::size_t, std::less<>> byKey;

  // nullptr when the sheet has no line for the key.
  const MissionConfig* Find(std::string_view key) const;
  const MissionConfig* Find(int level, int sub) const;
};

// The progress counters the game raises; a mission may name only these.
bool IsRaisedCounter(std::string_view saveName);

}  // namespace tt::content

#pragma once
// What the level and rank ask of the rest of the game: the windows they open
// and close, their timed steps, the introduction, the loot-box window that
// shows the level chest, and the parts of the rank-up reset that other
// subsystems own (the table's views, the missions, the save).

#include <string>

#include "platform/Node.h"
#include "platform/Sequence.h"

namespace tt::progression {

class RankHost {
 public:
  virtual void OpenWindow(Node* window) = 0;
  virtual void CloseWindow(Node* window) = 0;
  // Runs `sequence` as long as the scene lives.
  virtual void RunSequence(Sequence sequence) = 0;

  virtual bool IntroductionRuns() const = 0;
  virtual void OpenNPC(int step, float delay) = 0;

  // Opens the loot-box window on the level chest, titled `title` over
  // `subtitle`; false when the scene has no loot-box window or no mission
  // slot to carry the chest.
  virtual bool OpenLevelChest(const std::string& title, const std::string& subtitle) = 0;
  // During the introduction's first rank: of the mission slots only the
  // level chest's stays in sight.
  virtual void ShowOnlyLevelChestSlot() = 0;

  // The rank-up reset, in this order, around the rank's own part: the
  // table's views (tab badges, producers, biome resources, comrades) back
  // to their start; the missions back to theirs, the level chest claimed;
  // the producers stopped and the table on its first biome; the whole game
  // saved.
  virtual void ResetTableViews() = 0;
  virtual void ResetMissions() = 0;
  virtual void RestartTable() = 0;
  virtual void SaveNow() = 0;
  // The level past the sheet's last was reached.
  virtual void LastLevelPassed() = 0;

 protected:
  ~RankHost() = default;
};

}  // namespace tt::progression

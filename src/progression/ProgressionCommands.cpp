/*
 * Registers the manager's level and rank operations under text names, so that buttons and the
 * console can reach them without calling the manager directly.
 */
#include "progression/ProgressionCommands.h"

#include "lifecycle/GamesManager.h"

namespace tt::progression {

void RegisterCommands(Commands& commands) {
  using M = GamesManager;
  // User commands.
  commands.add("GamesManager.OpenNewRank", &M::OpenNewRank);
  // The new-rank view binds its buttons to these open and close names as plain strings, so a
  // rename must be made there too.
  commands.add("GamesManager.CloseNewRank", &M::CloseNewRank);
  // Operations other parts call, for the console and tests.
  commands.add("GamesManager.LevelUp", &M::LevelUp);
  commands.add("GamesManager.SetUpAvatar", &M::SetUpAvatar);
  commands.add("GamesManager.SetUpStepLevel", &M::SetUpStepLevel);
  // The lambda returns a copy, so this reader cannot change the level.
  commands.addField<M>("GamesManager.levelPlayer", [](M& m) { return m.levelPlayer; });
  commands.addField<M>("GamesManager.curStepLevel", [](M& m) { return m.curStepLevel; });
  commands.addField<M>("GamesManager.allStepLevel", [](M& m) { return m.allStepLevel; });
}

}  // namespace tt::progression

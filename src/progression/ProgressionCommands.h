#pragma once
// Registers the level and rank commands under the names the scene and the
// scripts use ("GamesManager.OpenNewRank" …), bound to the owners that the
// front component `Front` holds, and the level values they leave.

#include "platform/Commands.h"
#include "progression/Biomes.h"
#include "progression/Introduction.h"
#include "progression/Rank.h"

namespace tt::progression {

template <class Front>
void RegisterCommands(Commands& commands, Rank Front::*rank, Biomes Front::*biomes, Introduction Front::*introduction) {
  // User commands.
  commands.add("GamesManager.BuyNewBiom", biomes, &Biomes::BuyNewBiom);
  commands.add("GamesManager.CloseNPC", introduction, &Introduction::CloseNPC);
  commands.add("GamesManager.OpenNewRank", rank, &Rank::OpenNewRank);
  commands.add("GamesManager.CloseNewRank", rank, &Rank::CloseNewRank);
  // Operations other parts call, for the console and tests.
  commands.add("GamesManager.LevelUp", rank, &Rank::LevelUp);
  commands.add("GamesManager.SetUpAvatar", rank, &Rank::SetUpAvatar);
  commands.add("GamesManager.SetUpStepLevel", rank, &Rank::SetUpLevelSteps);
  commands.addField<Front>("GamesManager.levelPlayer", [rank](Front& f) { return (f.*rank).levelPlayer(); });
  commands.addField<Front>("GamesManager.curStepLevel", [rank](Front& f) { return (f.*rank).curStepLevel(); });
  commands.addField<Front>("GamesManager.allStepLevel", [rank](Front& f) { return (f.*rank).allStepLevel(); });
}

}  // namespace tt::progression

// The missions' entries in the command registry: what buttons, the console
// and the web bridge may run on a mission slot, and the values they may read.

#include "missions/MissionBehaviour.h"

#include "chests/ChestOpening.h"
#include "missions/MissionsCommands.h"
#include "platform/Commands.h"

namespace tt {
namespace {

Node* NodeOf(Part* part) { return part != nullptr ? &part->node() : nullptr; }

}  // namespace

void MissionBehaviour::RegisterCommands(Commands& commands) {
  using B = MissionBehaviour;
  // User commands: the reward button.
  commands.add("MissionBehaviour.OpenReward", &B::OpenReward);
  // Operations other parts of the game call, for the console and tests.
  commands.add("MissionBehaviour.SetUpInformation", &B::SetUpInformation);
  commands.add("MissionBehaviour.ResetMission", &B::ResetMission);
  commands.add("MissionBehaviour.CalculateChest", &B::CalculateChest);
  commands.add("MissionBehaviour.CalculateChestFree", &B::CalculateChestFree);
  commands.add("MissionBehaviour.CalculateLevelChest", &B::CalculateLevelChest);
  commands.add("MissionBehaviour.CalculateSuperInfo", &B::CalculateSuperInfo);
  commands.add("MissionBehaviour.CalculateSuperInfoWeekly", &B::CalculateSuperInfoWeekly);

  commands.addField<B>("MissionBehaviour.process_txt", [](B& b) { return NodeOf(b.process_txt); });
  commands.addField<B>("MissionBehaviour.nameMission", [](B& b) { return NodeOf(b.nameMission); });
  commands.addField<B>("MissionBehaviour.levelPlayer", [](B& b) { return b.levelPlayer; });
  commands.addField<B>("MissionBehaviour.allStepLevel", [](B& b) { return b.allStepLevel; });
  commands.addField<B>("MissionBehaviour.subMission", [](B& b) { return b.subMission; });
  commands.addField<B>("MissionBehaviour.priceMission", [](B& b) { return b.priceMission; });
  commands.addField<B>("MissionBehaviour.rewardMission", [](B& b) { return b.rewardMission; });
  commands.addField<B>("MissionBehaviour.countRewardMission", [](B& b) { return b.countRewardMission; });
  commands.addField<B>("MissionBehaviour.saveNameMission", [](B& b) { return b.saveNameMission; });
  commands.addField<B>("MissionBehaviour.nameImageMission", [](B& b) { return b.nameImageMission; });
  commands.addField<B>("MissionBehaviour.discribeMission", [](B& b) { return b.discribeMission; });
  commands.addField<B>("MissionBehaviour.fill", [](B& b) { return b.process ? b.process->fill() : 0.0f; });
  // The chest on show, read through any slot.
  commands.addField<B>("MissionBehaviour.avgOI", [](B& b) { return b.Opening().Shown().oi; });
  commands.addField<B>("MissionBehaviour.avgGold", [](B& b) { return b.Opening().Shown().gold; });
  commands.addField<B>("MissionBehaviour.avgCards", [](B& b) { return b.Opening().Shown().cards; });
  commands.addField<B>("MissionBehaviour.isNewRank", [](B& b) { return b.HoldsLevelChest(); });
}

namespace missions {

void RegisterCommands(Commands& commands) {
  MissionBehaviour::RegisterCommands(commands);
}

}  // namespace missions
}  // namespace tt

// The rank-up after the level chest: the table, the biome resources, the
// comrades and the missions back to their start, the level one higher. The
// cards, their bonuses, OI, gold and the bought biomes stay.

#include "comrades/ComradesUpdate.h"
#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/Localisation.h"
#include "platform/Services.h"
#include "production/ObjectBehaviour.h"
#include "progression/LevelTables.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {
namespace keys = state::keys;

namespace {

constexpr const char* kFirstOIThreshold = "10";

// A bought biome's first producer: biome 1's is open from the first start,
// the others once their biome is bought.
bool OpensWithItsBiome(const state::Store& store, int index) {
  if (index % content::kProducersPerBiome != 0) return false;
  const int biome = index / content::kProducersPerBiome + 1;
  return biome >= content::kFirstBoughtBiome && state::isSet(store.viewString(keys::openBiom(biome)));
}

}  // namespace

void GamesManager::RankUpReset() {
  state::Store& store = *services().store;

  for (std::vector<TabButton>* tabs : {&buttonTabs_1, &buttonTabs_2, &buttonTabs_3, &buttonTabs_4, &buttonTabs_5}) {
    for (TabButton& tab : *tabs) {
      if (tab.badge) tab.badge->setActive(false);
      if (tab.number) tab.number->setText("0");
    }
  }

  for (std::size_t i = 0; i < allObjects.size(); ++i) {
    ObjectBehaviour* producer = allObjects[i];
    if (!producer) continue;
    const std::string& name = producer->producerName();
    store.setString(keys::allCount(name), "0");
    store.setString(keys::forLevelOI(name), kFirstOIThreshold);
    store.setInt(keys::oi(name), 0);
    producer->node().setActive(false);
    if (producer->countObjInTime) producer->SetOutput(producer->countPrevioslyForOne);
    const bool restartsWithOne = i % content::kProducersPerBiome == 0;
    const char* count = restartsWithOne ? "1" : "0";
    if (producer->countObj) producer->SetCount(count);
    // Biome 1's first producer keeps its flag; a bought biome's first
    // producer stays open too, since nothing on the table would open it
    // again (its buy button is gone and no producer comes before it).
    if (i != 0) store.setString(keys::isOpen(name), OpensWithItsBiome(store, static_cast<int>(i)) ? state::kYes : "");
    if (producer->blueRound) producer->blueRound->setActive(false);
    if (Label* badge = producer->badgeNumber()) badge->setText("0");
    if (Image* fill = producer->oiFill()) fill->setFill(production::OIProgress(count, kFirstOIThreshold));
  }
  for (std::string_view counter :
       {keys::kAllOIAllCount, keys::kAllOIAllCountMinus, keys::kCardsAllCount, keys::kCardsAllCountMinus}) {
    store.setString(counter, "0");
  }

  for (std::size_t i = 0; i < potato.size(); ++i) {
    if (!potato[i]) continue;
    wallet.SetPotato(static_cast<int>(i) + 1, "0");
    store.setString(keys::allCount(potato[i]->node().name()), "0");
  }

  for (int n = 1; n <= content::kBiomeCount; ++n) {
    store.setInt(keys::comrades(n), 0);
    store.setString(keys::comradesAllCount(n), "0");
  }
  comradesOwner.ResetAfterRankUp();

  const int level = store.getInt(keys::kLevelPlayer, 1) + 1;
  store.setInt(keys::kLevelPlayer, level);
  if (level > progression::kLastTableLevel) SetAchivement(achive_level_100, 100);

  store.setInt(keys::kCurStep, 0);
  SetUpStepLevel();
  if (rankUp) rankUp->setActive(false);
  if (rankUpMark) rankUpMark->setActive(false);
  ShowLevel();

  for (int k = 0; k < missions::kSubMissionFlags; ++k) store.setString(keys::submission(k), "");
  // The level chest is claimed once: the carrier slot holds a mission again.
  chestOpening.EndLevelChest();
  for (MissionBehaviour* slot : missionBoard.slots) {
    if (!slot) continue;
    slot->node().setActive(true);
    slot->ResetMission();
  }

  for (ObjectBehaviour* producer : allObjects) {
    if (!producer) continue;
    producer->isAuto = false;
    producer->isStart = false;
    producer->node().setActive(false);
  }
  if (!allObjects.empty() && allObjects.front()) allObjects.front()->node().setActive(true);

  windows.SelectTab(1);
  SetUpClose();
  // The rank-up is one step for the saved game: a tab closed right after it
  // comes back at the new level, never half reset.
  SaveGame(false);
}

}  // namespace tt

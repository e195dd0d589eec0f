// The manager's side of the level and rank (progression::Rank): the loot-box
// window it opens on the level chest, and the parts of the rank-up reset that
// belong to the table, the mission slots and the comrades.

#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "presentation/PlaySound.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

namespace {
constexpr const char* kFirstOIThreshold = "10";
}

bool GamesManager::OpenLevelChest(const std::string& title, const std::string& subtitle) {
  missions::LootBoxView& v = missionBoard.lootBox;
  if (!v.window || missionBoard.slots.empty() || !missionBoard.slots.front()) return false;
  for (const missions::ClaimVariant& variant : v.variants) {
    if (variant.highlight) variant.highlight->setActive(false);
    if (variant.variant) variant.variant->setActive(false);
  }
  v.window->addAnimator().setBool("isOpen", true);
  v.window->addAnimator().setBool("isReward", false);
  if (v.atLeast.caption) v.atLeast.caption->node().setActive(true);
  if (v.close) v.close->setActive(false);
  if (v.variantGroup) v.variantGroup->setActive(true);
  if (Node* first = v.variants.front().variant) first->setActive(true);
  if (v.title) v.title->setText(title);
  if (v.subtitle) v.subtitle->setText(subtitle);
  missionBoard.slots.front()->CalculateLevelChest();
  OpenWindow(v.window);
  if (PlaySound* sound = v.window->getComponent<PlaySound>()) sound->Go();
  return true;
}

void GamesManager::ShowOnlyLevelChestSlot() {
  for (MissionBehaviour* slot : missionBoard.slots) {
    if (slot) slot->node().setScale({0, 0, 0});
  }
  missionBoard.slots.front()->node().setScale({1, 1, 1});
}

void GamesManager::ResetTableViews() {
  for (std::vector<TabButton>* tabs : {&buttonTabs_1, &buttonTabs_2, &buttonTabs_3, &buttonTabs_4, &buttonTabs_5}) {
    for (TabButton& tab : *tabs) {
      if (tab.badge) tab.badge->setActive(false);
      if (tab.number) tab.number->setText("0");
    }
  }
  for (std::size_t i = 0; i < allObjects.size(); ++i) {
    ObjectBehaviour* producer = allObjects[i];
    if (!producer) continue;
    producer->node().setActive(false);
    if (producer->countObjInTime) producer->SetOutput(producer->countPrevioslyForOne);
    const char* count = i % content::kProducersPerBiome == 0 ? "1" : "0";
    if (producer->countObj) producer->SetCount(count);
    if (producer->blueRound) producer->blueRound->setActive(false);
    if (Label* badge = producer->badgeNumber()) badge->setText("0");
    if (Image* fill = producer->oiFill()) fill->setFill(production::OIProgress(count, kFirstOIThreshold));
  }
  for (std::size_t i = 0; i < potato.size(); ++i) {
    if (!potato[i]) continue;
    wallet.SetPotato(static_cast<int>(i) + 1, "0");
    services().store->setString(keys::allCount(potato[i]->node().name()), "0");
  }
  comradesOwner.ResetAfterRankUp();
}

void GamesManager::ResetMissions() {
  // The level chest is claimed once: the carrier slot holds a mission again.
  chestOpening.EndLevelChest();
  for (MissionBehaviour* slot : missionBoard.slots) {
    if (!slot) continue;
    slot->node().setActive(true);
    slot->ResetMission();
  }
}

void GamesManager::RestartTable() {
  for (ObjectBehaviour* producer : allObjects) {
    if (!producer) continue;
    producer->isAuto = false;
    producer->isStart = false;
    producer->node().setActive(false);
  }
  if (!allObjects.empty() && allObjects.front()) allObjects.front()->node().setActive(true);
  windows.SelectTab(1);
  SetUpClose();
}

void GamesManager::LastLevelPassed() { achievements.SetAchivement(achievements.achive_level_100, 100); }

}  // namespace tt

// The manager's side of the level and rank (progression::Rank): the loot-box
// window it opens on the level chest, and the parts of the rank-up reset that
// belong to the table, the mission slots and the comrades.

#include <utility>

#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "lifecycle/RankHostBinding.h"
#include "missions/MissionBehaviour.h"
#include "presentation/PlaySound.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

namespace {
// The threshold each producer's progress fill is measured against after a reset.
constexpr const char* kFirstOIThreshold = "10";
}

void RankHostBinding::OpenWindow(Node* window) { game_.OpenWindow(window); }
void RankHostBinding::CloseWindow(Node* window) { game_.CloseWindow(window); }
void RankHostBinding::RunSequence(Sequence sequence) { game_.RunSequence(std::move(sequence)); }
bool RankHostBinding::IntroductionRuns() const { return game_.IntroductionRuns(); }
void RankHostBinding::OpenNPC(int step, float delay) { game_.OpenNPC(step, delay); }
// Saves as a pause does, without marking producers as open.
void RankHostBinding::SaveNow() { game_.SaveGame(false); }

// Borrows the mission loot-box window for the level chest, with the first mission slot as the
// carrier that works out the reward. If the window or that slot is missing, it returns false
// before changing anything, so the caller can tell that no chest was shown.
bool RankHostBinding::OpenLevelChest(const std::string& title, const std::string& subtitle) {
  missions::LootBoxView& v = game_.missionBoard.lootBox;
  if (!v.window || game_.missionBoard.slots.empty() || !game_.missionBoard.slots.front()) return false;
  // Every variant and highlight is switched off first, so that nothing from an earlier opening
  // stays beside the first variant, which is turned on below.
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
  // The contents are worked out before the window is opened, so it does not come up with the
  // previous reward.
  game_.missionBoard.slots.front()->CalculateLevelChest();
  game_.OpenWindow(v.window);
  if (PlaySound* sound = v.window->getComponent<PlaySound>()) sound->Go();
  return true;
}

// Slots are hidden by scale and not deactivated, and ClearHiddenMissionProgress recognises hidden
// slots by that zero scale. The first slot must exist, which a true result from OpenLevelChest
// guarantees.
void RankHostBinding::ShowOnlyLevelChestSlot() {
  for (MissionBehaviour* slot : game_.missionBoard.slots) {
    if (slot) slot->node().setScale({0, 0, 0});
  }
  game_.missionBoard.slots.front()->node().setScale({1, 1, 1});
}

// Puts tab badges, producers, potato and comrades back to their starting values. Producers are
// left inactive here; RestartTable turns the first one on again.
void RankHostBinding::ResetTableViews() {
  for (std::vector<TabButton>* tabs : {&game_.buttonTabs_1, &game_.buttonTabs_2, &game_.buttonTabs_3,
                                       &game_.buttonTabs_4, &game_.buttonTabs_5}) {
    for (TabButton& tab : *tabs) {
      if (tab.badge) tab.badge->setActive(false);
      if (tab.number) tab.number->setText("0");
    }
  }
  for (std::size_t i = 0; i < game_.allObjects.size(); ++i) {
    ObjectBehaviour* producer = game_.allObjects[i];
    if (!producer) continue;
    producer->node().setActive(false);
    if (producer->countObjInTime) producer->SetOutput(producer->countPrevioslyForOne);
    // The first producer of each biome starts with one and the rest with none. If a biome held 10
    // producers, indexes 0, 10 and 20 would get "1".
    const char* count = i % content::kProducersPerBiome == 0 ? "1" : "0";
    if (producer->countObj) producer->SetCount(count);
    if (producer->blueRound) producer->blueRound->setActive(false);
    if (Label* badge = producer->badgeNumber()) badge->setText("0");
    if (Image* fill = producer->oiFill()) fill->setFill(production::OIProgress(count, kFirstOIThreshold));
  }
  for (std::size_t i = 0; i < game_.potato.size(); ++i) {
    if (!game_.potato[i]) continue;
    // The wallet amount and the stored counter are separate values, so both are zeroed. Missions
    // can measure that counter, and it would otherwise keep its total from before the rank-up.
    game_.wallet.SetPotato(static_cast<int>(i) + 1, "0");
    game_.services().store->setString(keys::allCount(game_.potato[i]->node().name()), "0");
  }
  game_.comradesOwner.ResetAfterRankUp();
}

void RankHostBinding::ResetMissions() {
  // The level chest is claimed once: the carrier slot holds a mission again.
  game_.chestOpening.EndLevelChest();
  for (MissionBehaviour* slot : game_.missionBoard.slots) {
    if (!slot) continue;
    slot->node().setActive(true);
    slot->ResetMission();
  }
}

// Brings the table back to a single running producer on the first tab. Both flags are cleared on
// all producers before the first is activated, so it comes up neither automated nor started.
void RankHostBinding::RestartTable() {
  for (ObjectBehaviour* producer : game_.allObjects) {
    if (!producer) continue;
    producer->isAuto = false;
    producer->isStart = false;
    producer->node().setActive(false);
  }
  if (!game_.allObjects.empty() && game_.allObjects.front()) game_.allObjects.front()->node().setActive(true);
  game_.windows.SelectTab(1);
  game_.SetUpClose();
}

void RankHostBinding::LastLevelPassed() { game_.achievements.SetAchivement(game_.achievements.achive_level_100, 100); }

}  // namespace tt

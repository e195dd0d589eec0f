// The reward window's close, which opens the next bought chest still owed,
// and the guide's notes after a chest (the reveal itself: ChestReveal.cpp).

#include <string>

#include "cards/CardsOnTable.h"
#include "chests/RewardView.h"
#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "presentation/PlaySound.h"
#include "presentation/ScaleOnEnabled.h"
#include "production/ObjectBehaviour.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

namespace {

constexpr int kFirstIntroductionLevels = 2;  // levels 1 and 2 hid the mission slots for the introduction

void SetFlag(Node* window, std::string_view flag, bool value) {
  if (window) window->addAnimator().setBool(flag, value);
}

void Hide(Node* node) {
  if (node) node->setActive(false);
}

// Unlike Hide, this leaves the node active; it stays invisible until something gives it a scale
// again.
void ScaleToNothing(Node* node) {
  if (node) node->setScale({0, 0, 0});
}

}  // namespace

void GamesManager::CloseChestAnimation() {
  chests::RewardView& v = chestOpening.view;
  PlayClick();
  for (chests::RewardEntry& entry : v.all_rewards) ScaleToNothing(entry.node);
  Hide(missionBoard.lootBox.variants[missions::kFreeChestVariant].variant);
  ScaleToNothing(v.card_reward.node);
  Hide(v.card_reward.node);
  Hide(v.summary);

  for (const char* flag : {"isOpen", "isGetReward", "isReward"}) SetFlag(windows.lootBox, flag, false);
  CloseWindow(windows.reward);
  CloseWindow(windows.lootBox);

  state::Store& store = *services().store;
  // The claim took its chest off what is owed; closing any chest, owed or
  // not, opens the next owed one.
  if (shopOwner.owed().Count() == 0) {
    for (ObjectBehaviour* producer : allObjects) {
      if (producer) producer->IsCard();
    }
  } else {
    SetFlag(windows.lootBox, "isOpen", true);
    CloseWindow(windows.lootBox);
    if (windows.lootBox) {
      if (PlaySound* sound = windows.lootBox->getComponent<PlaySound>()) sound->Go();
    }
    CreateBuyingSuper();
  }

  const int level = store.getInt(keys::kLevelPlayer, 1);
  if (level >= 1 && level <= kFirstIntroductionLevels && rank.curStepLevel() == 1) {
    for (MissionBehaviour* slot : missionBoard.slots) {
      if (slot) slot->node().setScale({1, 1, 1});
    }
  }
  ShowIntroductionHintsAfterChest();
  if (windows.allCardsParent && windows.allCardsParent->scale().x == 1) {
    ReturnCollectionCards();
    SetUpCardsInCollection();
  }
}

void GamesManager::ShowIntroductionHintsAfterChest() {
  if (!IntroductionRuns()) return;
  const state::Store& store = *services().store;
  auto shown = [&store](int step) { return state::isSet(store.viewString(keys::npc(step))); };
  if (RankUpIndicatorShown() && !shown(12)) OpenNPC(12, 0);
  if (!shown(15) && shown(14)) OpenNPC(15, 0);
  const std::string firstCard = content ? content->cards.Card(1).name : std::string();
  if (store.getInt(keys::level(firstCard)) <= 1 && shown(17)) OpenNPC(18, 0);
  if (rank.curStepLevel() == 3 && !shown(20) && shown(19)) {
    for (Node* element : botton_bot_comrades) {
      if (element) element->setActive(true);
    }
    OpenNPC(20, 0);
  }
}

void GamesManager::CreateBuyingSuper() {
  // Shown closed like the shop's free chest, on the carrier slot.
  const std::string kind = shopOwner.owed().Next();
  if (kind.empty()) return;
  OpenBoughtChest(kind, "Localization.FreeCapsule");
  shopOwner.owed().Showing(true);
  CloseWindow(windows.superItem);
}

}  // namespace tt

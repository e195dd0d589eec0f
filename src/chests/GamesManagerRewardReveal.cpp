// The reward window after a claim: opening the chest, revealing each reward
// with its information panel, the summary, and closing, which opens the next
// bought chest still owed.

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

constexpr float kOpeningSeconds = 1.05f;
constexpr int kFirstIntroductionLevels = 2;  // levels 1 and 2 hid the mission slots for the introduction

void SetFlag(Node* window, std::string_view flag, bool value) {
  if (window) window->addAnimator().setBool(flag, value);
}

void Hide(Node* node) {
  if (node) node->setActive(false);
}

void ScaleToNothing(Node* node) {
  if (node) node->setScale({0, 0, 0});
}

bool IsResource(const std::string& picture) {
  return picture == chests::kOIPicture || picture == chests::kGoldPicture || picture == chests::kPotatoPicture;
}

}  // namespace

void GamesManager::OpenChestAnimation() {
  chests::RewardView& v = chestOpening.view;
  for (Node* part : {v.all_oi_reward.node, v.all_gold_reward.node, v.card_reward_info_oi.node,
                     v.card_reward_info_card.node, v.card_reward.node}) {
    Hide(part);
  }
  if (v.chestImage) v.chestImage->setAcceptsTaps(false);
  Hide(v.button_closeAllReward);
  SetFlag(lootBox, "isGetReward", true);
  if (v.chestImage) {
    if (AudioSource* sound = v.chestImage->node().audio()) {
      sound->setVolume(services().store->getFloat(keys::kSound));
      sound->play();
    }
  }
  StartCoroutine(OpenChest());
}

Sequence GamesManager::OpenChest() {
  co_await wait(kOpeningSeconds);
  if (chests::RewardEntry* first = chestOpening.FirstToReveal()) RevealEntry(*first);
}

void GamesManager::NextCard() {
  chests::RewardView& v = chestOpening.view;
  for (Node* part : {v.all_oi_reward.node, v.all_gold_reward.node, v.card_reward_info_oi.node,
                     v.card_reward_info_card.node}) {
    Hide(part);
  }
  if (v.buttonImage && v.buttonImage->image()) v.buttonImage->image()->setAcceptsTaps(false);
  ScaleToNothing(v.card_reward.node);
  Hide(v.card_reward.node);
  chests::RewardEntry* next = chestOpening.NextToReveal();
  if (!next) {
    if (v.summary) v.summary->setActive(true);
    StartCoroutine(SetInactive(v.button_closeAllReward, chestOpening.CloseDelay()));
    return;
  }
  RevealEntry(*next);
}

void GamesManager::RevealEntry(chests::RewardEntry& entry) {
  chests::RewardView& v = chestOpening.view;
  chests::RevealCard& card = v.card_reward;
  const Localisation* localisation = services().localisation;
  auto text = [localisation](const std::string& key) { return localisation ? localisation->text(key) : key; };
  const std::string picture = entry.picture ? entry.picture->picture() : std::string();
  const std::string amount = entry.count ? entry.count->text() : std::string();
  Node* panel = nullptr;
  if (IsResource(picture)) {
    if (card.stripe) card.stripe->setColour({1, 1, 1, 0});
    if (card.picture) card.picture->setPicture(picture);
    if (card.amount) card.amount->setText(amount);
    chests::ResourceInfo& info = v.card_reward_info_oi;
    auto describe = [&](const char* title, const char* description) {
      if (info.title) info.title->setText(text(title));
      if (info.description) info.description->setText(text(description));
    };
    Node* from = card.picture ? &card.picture->node() : card.node;
    if (picture == chests::kOIPicture) {
      describe("Localization.oi", "Localization.oiInfo");
      if (v.all_oi_reward.node) {
        v.all_oi_reward.node->setActive(true);
        if (v.all_oi_reward.value) v.all_oi_reward.value->setText(wallet.Text(economy::Currency::OI));
        StartCoroutine(CreateFlyObject(fly_oi, from, v.all_oi_reward.node, amount));
      }
    } else if (picture == chests::kGoldPicture) {
      describe("Localization.crystal", "Localization.crystalInfo");
      if (v.all_gold_reward.node) {
        v.all_gold_reward.node->setActive(true);
        if (v.all_gold_reward.value) v.all_gold_reward.value->setText(wallet.Text(economy::Currency::Gold));
        StartCoroutine(CreateFlyObject(fly_crystal, from, v.all_gold_reward.node, amount));
      }
    } else {
      describe("Localization.money", "Localization.moneyInfo");
    }
    panel = info.node;
  } else {
    // A common card's entry keeps the stripe picture of an earlier rare one,
    // disabled: only an enabled stripe shows.
    const bool striped = entry.stripe && entry.stripe->enabled() && !entry.stripe->picture().empty();
    if (card.stripe) {
      card.stripe->setColour({1, 1, 1, striped ? 1.0f : 0.0f});
      if (striped) card.stripe->setPicture(entry.stripe->picture());
    }
    if (card.picture) card.picture->setPicture(picture);
    if (card.amount) card.amount->setText(amount);
    chests::CardInfoPanel& info = v.card_reward_info_card;
    if (info.name) info.name->setText(text(picture + "_name"));
    if (info.level) {
      info.level->setText(text(cards::kCardLevelKey) + " " +
                          std::to_string(services().store->getInt(keys::level(picture))));
    }
    if (info.description) info.description->setText(text(picture + "_whatdo"));
    panel = info.node;
  }
  const float scaleIn = card.effect ? card.effect->timeScale : 0;
  StartCoroutine(SetOffActive(panel, scaleIn));
  chestOpening.CountRevealed();
  if (card.node) card.node->setActive(true);
}

void GamesManager::CloseChestAnimation() {
  chests::RewardView& v = chestOpening.view;
  PlayClick();
  for (chests::RewardEntry& entry : v.all_rewards) ScaleToNothing(entry.node);
  Hide(lootBoxParts.variants[missions::kFreeChestVariant].variant);
  ScaleToNothing(v.card_reward.node);
  Hide(v.card_reward.node);
  Hide(v.summary);

  for (const char* flag : {"isOpen", "isGetReward", "isReward"}) SetFlag(lootBox, flag, false);
  CloseWindow(reward);
  CloseWindow(lootBox);

  state::Store& store = *services().store;
  // The claim took its chest off what is owed; closing any chest, owed or
  // not, opens the next owed one.
  if (owedChests.Count() == 0) {
    for (ObjectBehaviour* producer : allObjects) {
      if (producer) producer->IsCard();
    }
  } else {
    SetFlag(lootBox, "isOpen", true);
    CloseWindow(lootBox);
    if (lootBox) {
      if (PlaySound* sound = lootBox->getComponent<PlaySound>()) sound->Go();
    }
    CreateBuyingSuper();
  }

  const int level = store.getInt(keys::kLevelPlayer, 1);
  if (level >= 1 && level <= kFirstIntroductionLevels && curStepLevel == 1) {
    for (MissionBehaviour* slot : all_missions) {
      if (slot) slot->node().setScale({1, 1, 1});
    }
  }
  ShowIntroductionHintsAfterChest();
  if (allCardsParent && allCardsParent->scale().x == 1) {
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
  if (curStepLevel == 3 && !shown(20) && shown(19)) {
    for (Node* element : botton_bot_comrades) {
      if (element) element->setActive(true);
    }
    OpenNPC(20, 0);
  }
}

void GamesManager::CreateBuyingSuper() {
  // Shown closed like the shop's free chest, on the carrier slot.
  const std::string kind = owedChests.Next();
  if (kind.empty()) return;
  OpenBoughtChest(kind, "Localization.FreeCapsule");
  owedChests.Showing(true);
  CloseWindow(superItem);
}

}  // namespace tt

// The manager's chest claims: crediting a chest (OI, gold, their counters and
// the cards by rarity), the three claim controls of the loot-box window, the
// level chest and the loot-box preview.

#include <cstdint>
#include <string>

#include "chests/CardDraw.h"
#include "chests/ChestContents.h"
#include "chests/ChestCatalogue.h"
#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "presentation/PlaySound.h"
#include "presentation/ScaleOnEnabled.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/WholeBalance.h"

namespace tt {

namespace keys = state::keys;
using content::Rarity;

namespace {

void SetFlag(Node* window, std::string_view flag, bool value) {
  if (window) window->addAnimator().setBool(flag, value);
}

// A null window or one without an animator reads as "not set", so the claim guards below let the
// claim go on.
bool Flag(const Node* window, std::string_view flag) {
  return window && window->animator() && window->animator()->getBool(flag);
}

MissionBehaviour* SlotOf(Node* node) { return node ? node->getComponent<MissionBehaviour>() : nullptr; }

}  // namespace

void GamesManager::CountRarityCards(MissionBehaviour* mission, bool isLevel, bool isMission) {
  if (!mission) return;
  chestOpening.ClearQueue();
  state::Store& store = *services().store;
  const chests::ChestContents& shown = chestOpening.Shown();
  wallet.Add(economy::Currency::OI, shown.oi);
  store.setString(keys::kAllOIAllCount, ForConvertNumbers::FormatMoney(store.viewString(keys::kAllOIAllCount, "0"),
                                                                        std::to_string(shown.oi)));
  wallet.Add(economy::Currency::Gold, shown.gold);
  store.setString(keys::kCardsAllCount, ForConvertNumbers::FormatMoney(store.viewString(keys::kCardsAllCount, "0"),
                                                                        std::to_string(shown.cards)));

  chestOpening.QueueResource(chests::kOIEntry, chests::kOIPicture, shown.oi);
  chestOpening.QueueResource(chests::kGoldEntry, chests::kGoldPicture, shown.gold);

  const int level = store.getInt(keys::kLevelPlayer, 1);
  std::string kind = chestOpening.CreditedKind();
  // The level chest's record is the one its window showed: the level has not risen yet.
  const content::ChestConfig* record =
      isLevel ? chests::LevelChestRecord(content->chests, content->missions, level) : nullptr;
  if (isLevel) {
    kind = record ? record->kind : std::string();
  } else if (isMission) {
    kind = mission->rewardMission;
  }

  // A rarity that the level cannot draw gives its cards to the next lower
  // one, so the chest holds as many cards as its window said.
  std::array<bool, 4> drawable{};
  for (std::size_t r = 0; r < drawable.size(); ++r)
    drawable[r] = !DrawableOf(content::kRarities[r], level).empty();
  const chests::RaritySplit& split = record ? chestOpening.SplitCards(*record, level, drawable, *services().random)
                                            : chestOpening.SplitCards(kind, level, drawable, *services().random);

  CardsIntoGroup(split.common, std::string(content::RarityName(Rarity::Common)));
  CardsIntoGroup(split.rare, std::string(content::RarityName(Rarity::Rare)));
  CardsIntoGroup(split.epic, std::string(content::RarityName(Rarity::Epic)));
  CardsIntoGroup(split.supreme, std::string(content::RarityName(Rarity::Supreme)));
}

void GamesManager::ClaimWindowSteps() {
  chests::RewardView& v = chestOpening.view;
  if (v.chestImage) v.chestImage->setAcceptsTaps(true);
  for (const missions::ClaimVariant& variant : missionBoard.lootBox.variants) {
    if (variant.highlight) variant.highlight->setActive(true);
  }
  for (Node* part : {v.all_oi_reward.node, v.all_gold_reward.node, v.card_reward_info_oi.node,
                     v.card_reward_info_card.node, v.card_reward.node}) {
    if (part) part->setActive(false);
  }
  SetFlag(windows.lootBox, "isReward", true);
  OpenWindow(windows.reward);
  chestOpening.StartReveal();
}

void GamesManager::ShowRevealArea() {
  const chests::RewardView& v = chestOpening.view;
  if (v.reveal) v.reveal->setActive(true);
  if (v.summary) v.summary->setActive(false);
}

void GamesManager::GetReward(Node* mission) {
  MissionBehaviour* slot = SlotOf(mission);
  // A chest being revealed was claimed already; a slot whose reward button
  // is gone has nothing to claim. Either way a second tap credits nothing.
  if (!slot || Flag(windows.lootBox, "isReward") || (!slot->HoldsLevelChest() && !slot->Complete())) return;
  StartCoroutine(windows.SetUpCloseCor());
  ClaimWindowSteps();
  slot->ClaimMissionSteps();
  if (slot->HoldsLevelChest()) {
    CreditLevelChest(*slot);
  } else {
    slot->EndForClaim();
    if (const auto resource = slot->CreditResourceReward()) {
      chestOpening.ShowResourceReward(resource->picture, resource->text);
    } else {
      CountRarityCards(slot, false, true);
    }
    slot->RestoreAfterClaim();
  }
  ShowRevealArea();
  StartCoroutine(windows.CloseWindowCor(windows.lootBox, false));
}

void GamesManager::CreditLevelChest(MissionBehaviour& mission) {
  // The level chest is credited before the rank-up resets the table.
  CountRarityCards(&mission, true, true);
  RankUpReset();
}

void GamesManager::GetRewardFree(Node* mission) {
  MissionBehaviour* slot = SlotOf(mission);
  if (!slot || Flag(windows.lootBox, "isReward")) return;
  StartCoroutine(windows.SetUpCloseCor());
  ClaimWindowSteps();
  chestOpening.SetCreditedKind(missionBoard.lootBox.chest ? missionBoard.lootBox.chest->picture() : std::string());
  CountRarityCards(slot, false, false);
  // In the same write as the credit: a crash after it can neither give this
  // chest twice nor lose it.
  shopOwner.owed().Claim(chestOpening.CreditedKind());
  ShowRevealArea();
  StartCoroutine(windows.CloseWindowCor(windows.lootBox, false));
}

void GamesManager::GetRewardGold(Node* mission) {
  MissionBehaviour* slot = SlotOf(mission);
  if (!slot || Flag(windows.lootBox, "isReward")) return;
  const Label* price = missionBoard.lootBox.variants[missions::kGoldChestVariant].price;
  // A chest shown with its shortfall is never paid into debt.
  if (!wallet.TrySpend(economy::Currency::Gold, state::BalanceOf(price))) return;
  ClaimWindowSteps();
  chestOpening.SetCreditedKind(missionBoard.lootBox.chest ? missionBoard.lootBox.chest->picture() : std::string());
  CountRarityCards(slot, false, false);
  ShowRevealArea();
  StartCoroutine(windows.CloseWindowCor(windows.lootBox, false));
}

void GamesManager::OpenLootBox(Node* mission) {
  MissionBehaviour* slot = SlotOf(mission);
  missions::LootBoxView& v = missionBoard.lootBox;
  if (!slot || !v.window) return;
  SetFlag(v.window, "isOpen", true);
  SetFlag(v.window, "isReward", false);
  if (v.atLeast.caption) v.atLeast.caption->node().setActive(true);
  if (v.variantGroup) v.variantGroup->setActive(false);
  for (const missions::ClaimVariant& variant : v.variants) {
    if (variant.variant) variant.variant->setActive(false);
    if (variant.highlight) variant.highlight->setActive(false);
  }
  if (v.title) v.title->setText(slot->discribeMission);
  slot->CalculateChest();
  if (v.subtitle && v.chest && services().localisation) {
    v.subtitle->setText(services().localisation->text("Localization." + v.chest->picture()));
  }
  if (v.progress) {
    const Localisation* words = services().localisation;
    v.progress->setText((words ? words->text("Localization.mission_progress") : std::string()) + ": " +
                        slot->ProgressText());
    v.progress->node().setActive(true);
  }
  // A preview claims nothing: its close is the way out.
  if (v.close) v.close->setActive(true);
  OpenWindow(v.window);
  if (PlaySound* sound = v.window->getComponent<PlaySound>()) sound->Go();
}

void GamesManager::CloseLootBox() {
  missions::LootBoxView& v = missionBoard.lootBox;
  if (!v.window) return;
  SetFlag(v.window, "isOpen", false);
  SetFlag(v.window, "isClose", true);
  for (const missions::ClaimVariant& variant : v.variants) {
    if (variant.variant) variant.variant->setActive(false);
    if (variant.highlight) variant.highlight->setActive(false);
  }
  StartCoroutine(windows.CloseWindowCor(v.window, true));
}

}  // namespace tt

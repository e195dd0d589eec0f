// The loot-box window's claims and preview, and the reward window's close
// with the guide's notes that follow a chest.

#include "chests/ChestClaim.h"

#include <string>

#include "content/Content.h"
#include "economy/Wallet.h"
#include "missions/MissionBehaviour.h"
#include "missions/MissionTable.h"
#include "platform/Localisation.h"
#include "platform/Services.h"
#include "presentation/PlaySound.h"
#include "presentation/ScaleOnEnabled.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::chests {

namespace keys = state::keys;

namespace {

constexpr int kFirstIntroductionLevels = 2;  // levels 1 and 2 hid the mission slots for the introduction

void SetFlag(Node* window, std::string_view flag, bool value) {
  if (window) window->addAnimator().setBool(flag, value);
}

// A null window, or one without an animator, reads as false instead of failing, so Revealing()
// then reports that no claim is running.
bool Flag(const Node* window, std::string_view flag) {
  return window && window->animator() && window->animator()->getBool(flag);
}

void Show(Node* node, bool shown) {
  if (node) node->setActive(shown);
}

void ScaleToNothing(Node* node) {
  if (node) node->setScale({0, 0, 0});
}

MissionBehaviour* SlotOf(Node* node) { return node ? node->getComponent<MissionBehaviour>() : nullptr; }

}  // namespace

// This flag is what stops a second claim: ClaimWindowSteps raises it, and OpenLootBox and
// CloseChestAnimation lower it. Lowering it sooner would open the claim controls again while a
// reveal still runs.
bool ChestClaim::Revealing() const { return Flag(lootBox_->window, "isReward"); }

Sequence ChestClaim::ShowCloseAfterASecond() {
  co_await wait(1);
  // The window is read from the view after the wait, so the sequence acts on whatever the view
  // holds by then and ends if that is null.
  Node* window = lootBox_->window;
  if (!window) co_return;
  if (Node* close = window->find("LootBox_close")) close->setActive(true);
}

// The claims pass false, which only lowers the isClose flag and leaves the window as it is.
// CloseLootBox passes true, so there the window itself closes a second after the flag went up.
Sequence ChestClaim::EndClose(Node* window, bool isClose) {
  co_await wait(1);
  if (!window) co_return;
  window->addAnimator().setBool("isClose", false);
  if (isClose) host_->CloseWindow(window);
}

// Callers must test Revealing() before this runs, because it raises isReward itself and a later
// test would refuse every claim. The reward parts are hidden before the window opens and the
// reveal starts, so that nothing left from an earlier chest shows.
void ChestClaim::ClaimWindowSteps() {
  RewardView& v = opening_->view;
  if (v.chestImage) v.chestImage->setAcceptsTaps(true);
  for (const missions::ClaimVariant& variant : lootBox_->variants) Show(variant.highlight, true);
  for (Node* part : {v.all_oi_reward.node, v.all_gold_reward.node, v.card_reward_info_oi.node,
                     v.card_reward_info_card.node, v.card_reward.node}) {
    Show(part, false);
  }
  SetFlag(lootBox_->window, "isReward", true);
  host_->OpenWindow(v.window);
  opening_->StartReveal();
}

void ChestClaim::ShowRevealArea() {
  const RewardView& v = opening_->view;
  Show(v.reveal, true);
  Show(v.summary, false);
}

void ChestClaim::GetReward(Node* mission) {
  if (!Bound()) return;
  MissionBehaviour* slot = SlotOf(mission);
  // A chest being revealed was claimed already; a slot whose reward button
  // is gone has nothing to claim. Either way a second tap credits nothing.
  if (!slot || Revealing() || (!slot->HoldsLevelChest() && !slot->Complete())) return;
  host_->RunSequence(ShowCloseAfterASecond());
  ClaimWindowSteps();
  slot->ClaimMissionSteps();
  if (slot->HoldsLevelChest()) {
    // The level chest is credited before the rank-up resets the table.
    CountRarityCards(slot, true, true);
    host_->RankUpAfterLevelChest();
  } else {
    slot->EndForClaim();
    // A resource reward is already credited by this call, and the opening only has to show its
    // picture and text. An empty result means there was no such reward, and the mission's chest is
    // credited through CountRarityCards instead.
    if (const auto resource = slot->CreditResourceReward()) {
      opening_->ShowResourceReward(resource->picture, resource->text);
    } else {
      CountRarityCards(slot, false, true);
    }
    slot->RestoreAfterClaim();
  }
  ShowRevealArea();
  host_->RunSequence(EndClose(lootBox_->window, false));
}

// The slot only gates the claim: a null node, or one without a MissionBehaviour, does nothing. The
// claim itself works on the chest in the loot-box view, and its result is dropped.
void ChestClaim::GetRewardFree(Node* mission) {
  if (SlotOf(mission)) ClaimFree();
}

void ChestClaim::GetRewardGold(Node* mission) {
  if (SlotOf(mission)) ClaimForGold();
}

bool ChestClaim::ClaimFree() {
  if (!Bound() || Revealing()) return false;
  host_->RunSequence(ShowCloseAfterASecond());
  ClaimWindowSteps();
  // The kind has to be named before the credit, which is given no mission kind here.
  // ClaimOwedChest below reads the same kind back, so both speak of one chest; a view without a
  // chest picture names an empty kind.
  opening_->SetCreditedKind(lootBox_->chest ? lootBox_->chest->picture() : std::string());
  CreditOnShow(false, nullptr);
  // In the same write as the credit: a crash after it can neither give this
  // chest twice nor lose it.
  host_->ClaimOwedChest(opening_->CreditedKind());
  ShowRevealArea();
  host_->RunSequence(EndClose(lootBox_->window, false));
  return true;
}

// The spend is the last of the refusals, so a claim turned down because one is being revealed or
// no price was named charges nothing. With a price of 50 and 40 gold in the wallet, false is
// returned before either window changes. Unlike ClaimFree, this takes nothing off the owed chests.
bool ChestClaim::ClaimForGold() {
  if (!Bound() || Revealing()) return false;
  // A chest shown with its shortfall is never paid into debt.
  if (!goldPrice_ || !wallet_->TrySpend(economy::Currency::Gold, *goldPrice_)) return false;
  ClaimWindowSteps();
  opening_->SetCreditedKind(lootBox_->chest ? lootBox_->chest->picture() : std::string());
  CreditOnShow(false, nullptr);
  ShowRevealArea();
  host_->RunSequence(EndClose(lootBox_->window, false));
  return true;
}

void ChestClaim::OpenLootBox(Node* mission) {
  if (!Bound()) return;
  MissionBehaviour* slot = SlotOf(mission);
  missions::LootBoxView& v = *lootBox_;
  if (!slot || !v.window) return;
  SetFlag(v.window, "isOpen", true);
  // Lowering the flag ends the state of an earlier reveal, so that a chest shown from here on can
  // be claimed.
  SetFlag(v.window, "isReward", false);
  if (v.atLeast.caption) v.atLeast.caption->node().setActive(true);
  Show(v.variantGroup, false);
  for (const missions::ClaimVariant& variant : v.variants) {
    Show(variant.variant, false);
    Show(variant.highlight, false);
  }
  if (v.title) v.title->setText(slot->discribeMission);
  slot->CalculateChest();
  const Localisation* words = services_->localisation;
  // The picture name doubles as the text key: a picture "chest_3" looks up "Localization.chest_3".
  // Without localisation the subtitle keeps its former text.
  if (v.subtitle && v.chest && words) v.subtitle->setText(words->text("Localization." + v.chest->picture()));
  if (v.progress) {
    v.progress->setText((words ? words->text("Localization.mission_progress") : std::string()) + ": " +
                        slot->ProgressText());
    v.progress->node().setActive(true);
  }
  // A preview claims nothing: its close is the way out.
  Show(v.close, true);
  host_->OpenWindow(v.window);
  if (PlaySound* sound = v.window->getComponent<PlaySound>()) sound->Go();
}

void ChestClaim::CloseLootBox() {
  if (!Bound()) return;
  missions::LootBoxView& v = *lootBox_;
  if (!v.window) return;
  SetFlag(v.window, "isOpen", false);
  SetFlag(v.window, "isClose", true);
  for (const missions::ClaimVariant& variant : v.variants) {
    Show(variant.variant, false);
    Show(variant.highlight, false);
  }
  // The window stays open for the second in which isClose is up; EndClose then lowers the flag and
  // closes it.
  host_->RunSequence(EndClose(v.window, true));
}

void ChestClaim::CloseChestAnimation() {
  if (!Bound()) return;
  RewardView& v = opening_->view;
  Node* lootBox = lootBox_->window;
  host_->ClickSound();
  // These entries are shrunk to nothing and keep their active state, while the card reward below
  // is both shrunk and deactivated.
  for (RewardEntry& entry : v.all_rewards) ScaleToNothing(entry.node);
  Show(lootBox_->variants[missions::kFreeChestVariant].variant, false);
  ScaleToNothing(v.card_reward.node);
  Show(v.card_reward.node, false);
  Show(v.summary, false);

  // The flags must fall before the next owed chest opens: with isReward still up, ClaimFree would
  // refuse that chest.
  for (const char* flag : {"isOpen", "isGetReward", "isReward"}) SetFlag(lootBox, flag, false);
  host_->CloseWindow(v.window);
  host_->CloseWindow(lootBox);

  // The claim took its chest off what is owed; closing any chest, owed or
  // not, opens the next owed one.
  if (host_->OwedChestCount() == 0) {
    // The producers look at the new copies only once nothing is owed. With three owed chests
    // claimed in a row, the first two closes open the next chest and only the third reaches this
    // call.
    catalogue_->ProducersCheckCards();
  } else {
    SetFlag(lootBox, "isOpen", true);
    host_->CloseWindow(lootBox);
    if (lootBox) {
      if (PlaySound* sound = lootBox->getComponent<PlaySound>()) sound->Go();
    }
    host_->OpenNextOwedChest();
  }

  // A store without a saved level counts as level 1, so a new player also gets the slots back
  // below.
  const int level = services_->store->getInt(keys::kLevelPlayer, 1);
  // Exactly one step must be done: level 2 with one step shows the slots, while level 2 with two
  // steps, or level 3, leaves them alone.
  if (level >= 1 && level <= kFirstIntroductionLevels && host_->StepsDoneThisLevel() == 1) host_->ShowMissionSlots();
  ShowIntroductionHintsAfterChest();
  host_->RefreshOpenCollection();
}

// The tests are independent, not alternatives, so one close can ask for several notes: with a
// rank-up waiting, step 12 unshown, 14 shown and 15 unshown, both 12 and 15 are opened.
void ChestClaim::ShowIntroductionHintsAfterChest() {
  if (!host_->IntroductionRuns()) return;
  const state::Store& store = *services_->store;
  // The store is read again at each call, so a step saved as shown while an earlier note opens
  // already counts in the tests after it.
  auto shown = [&store](int step) { return state::isSet(store.viewString(keys::npc(step))); };
  if (host_->RankUpWaiting() && !shown(12)) host_->OpenNPC(12, 0);
  if (!shown(15) && shown(14)) host_->OpenNPC(15, 0);
  const std::string firstCard = content_ ? content_->cards.Card(1).name : std::string();
  if (store.getInt(keys::level(firstCard)) <= 1 && shown(17)) host_->OpenNPC(18, 0);
  if (host_->StepsDoneThisLevel() == 3 && !shown(20) && shown(19)) {
    host_->ShowComradesButtons();
    host_->OpenNPC(20, 0);
  }
}

}  // namespace tt::chests

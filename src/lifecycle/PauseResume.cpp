// Pause, resume and quit: saving the table, offline production while the
// game was away, and the come-back reward of comrades.

#include <optional>
#include <string>

#include "cards/CardBonusKeys.h"
#include "lifecycle/GamesManager.h"
#include "lifecycle/TranslateToTime.h"
#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "platform/Scene.h"
#include "presentation/PlaySound.h"
#include "production/ObjectBehaviour.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/TimeStamp.h"

namespace tt {

namespace keys = state::keys;
using F = ForConvertNumbers;

namespace {

// A producer without a badge label counts as 0.
int readBadge(const Label* number) {
  if (!number) return 0;
  return state::LeadingInteger(number->text());
}

}  // namespace

// The save has to come before the reminders: ScheduleReturnReminders works out the mission
// reminder from the counters and the "is now open" marks in the store, which SaveGame has just
// refreshed.
void GamesManager::OnApplicationPause(bool pause) {
  if (pause) {
    SaveGame(false);
    ScheduleReturnReminders();
  } else {
    ResumeGame();
  }
}

void GamesManager::OnApplicationQuit() { SaveGame(true); }

// Copies the live table into the store and then writes the store out. The quitting flag changes
// one thing only: whether uncovered producers are also marked as open. Pauses and rank saves pass
// false and leave those marks as they were.
void GamesManager::SaveGame(bool quitting) {
  state::Store& store = *services().store;
  // Also on an autosave: a tab killed after it comes back with time away
  // counted from the state it saved, not from an older pause.
  store.setString(keys::kCloseTime, state::formatTimeStamp(services().clock->now()));
  // The list counts from 0 and the wallet's biomes from 1, so potato[0] is stored with the amount
  // of biome 1.
  for (std::size_t i = 0; i < potato.size(); ++i) {
    if (potato[i]) store.setString(keys::currentPotato(potato[i]->node().name()), wallet.Potato(static_cast<int>(i) + 1));
  }
  wallet.Save();
  for (ObjectBehaviour* producer : allObjects) {
    if (!producer) continue;
    const std::string& name = producer->producerName();
    // Zero goes in first, and the badge's number replaces it only when the producer and its badge
    // are both shown. Otherwise a number from an earlier save would stay behind.
    store.setInt(keys::savingOI(name), 0);
    if (producer->node().shown()) {
      if (producer->countObj) store.setString(keys::allCount(name), producer->countObj->text());
      store.setString(keys::isNowOpen(name), state::kYes);
      if (producer->blueRound && producer->blueRound->shown()) {
        store.setInt(keys::savingOI(name), readBadge(producer->badgeNumber()));
      }
      // A producer shown behind its locked cover is not open yet: its
      // unlock is still to be earned at the next start.
      const Node* cover = producer->lockedCover();
      if (quitting && !(cover && cover->activeSelf())) store.setString(keys::isOpen(name), state::kYes);
    } else {
      store.setString(keys::allCount(name), "0");
      store.setString(keys::isNowOpen(name), "");
    }
    // The display texts are made from what the cards give, not read off the producer.
    const cards::ProducerCardTexts texts = cards::ProducerTexts(producer->cardBonus());
    store.setString(keys::discountText(name), texts.discount);
    store.setString(keys::chanceText(name), texts.chance);
    store.setString(keys::bonusText(name), texts.bonus);
  }
  // A failed save is only logged; the values already set in the store remain there.
  if (auto saved = store.save(); !saved && services().log) {
    services().log->error("The game could not be saved: " + saved.error());
  }
}

// Turns the time since the last save into offline production and a come-back offer. A missing or
// unreadable close time, or a declined offer, skips both, but the timers are restored and the
// pending reminders cancelled in every case.
void GamesManager::ResumeGame() {
  const state::Store& store = *services().store;
  const std::string_view closeTime = store.viewString(keys::kCloseTime);
  if (!closeTime.empty()) {
    const auto seconds = state::secondsSince(closeTime, services().clock->now());
    // The order matters: CreditOfflineProduction multiplies by comeBackOwner.workTime, so the
    // offer for this absence has to be made first. During the introduction production is still
    // credited, but the window is not opened.
    if (seconds && SetComeBackAmount(*seconds)) {
      CreditOfflineProduction();
      if (!IntroductionRuns()) StartCoroutine(ComeBackOpen());
    }
  }
  adRewards.RestoreCommercialTimer();
  shopOwner.RestoreShopTimers();
  if (services().notifications) services().notifications->cancelAll();
}

// The static empty Localisation stands in when there is no localisation service, because Offer is
// handed a reference. The result tells ResumeGame whether to credit production and open the
// window.
bool GamesManager::SetComeBackAmount(double seconds) {
  static const Localisation none;
  const Localisation* localisation = services().localisation;
  return comeBackOwner.Offer(seconds, comradesOwner.Rate(), localisation ? *localisation : none);
}

// All four conditions must hold: automated in the store, node shown, open part shown, and an
// output label present. Callers read countObjInTime without a check of their own once this returns
// true.
bool GamesManager::ProducesWhileAway(const ObjectBehaviour& producer) const {
  const state::Store& store = *services().store;
  return state::isSet(store.viewString(keys::isAuto(producer.producerName()))) && producer.node().shown() &&
         producer.openPart && producer.openPart->shown() && producer.countObjInTime;
}

// Finds the stored counter that a producer's output raises, or an empty string when there is none.
// A biome's first producer raises the counter of its all_previosly_obj; another one raises that of
// its predecessor in the list, so index 3 feeds index 2, provided it was open at the last save.
// The entry at index must not be null. Mission reminders use the same rule, so their forecast
// matches what is credited here.
std::string GamesManager::OfflineCounterKey(std::size_t index) const {
  const ObjectBehaviour* producer = allObjects[index];
  if (producer->isFirstProducer()) {
    return producer->all_previosly_obj ? keys::allCount(producer->all_previosly_obj->node().name()) : std::string();
  }
  const bool wasOpen = state::isSet(services().store->viewString(keys::isNowOpen(producer->producerName())));
  if (wasOpen && index > 0 && allObjects[index - 1]) return keys::allCount(allObjects[index - 1]->producerName());
  return {};
}

// Credits each automated producer with cycles times output per cycle. For example, 600 seconds
// away with a 10 second cycle and an output of 5 gives 60 cycles and 300 made.
void GamesManager::CreditOfflineProduction() {
  state::Store& store = *services().store;
  comeBackOwner.awayOutput = {};
  // Cleared so that ComeBackOpen shows the output gathered below and does not replace it with the
  // cold-start figures.
  comeBackOwner.awayFromColdStart = false;
  for (std::size_t i = 0; i < allObjects.size(); ++i) {
    ObjectBehaviour* producer = allObjects[i];
    if (!producer || !ProducesWhileAway(*producer)) continue;
    const std::string cycles = F::ConvertNumbersDivision(
        std::to_string(comeBackOwner.workTime), numbers::FormatGeneralFloat(producer->timeForNewObject), false, false,
        false);
    comeBackOwner.workCount = F::ConvertNumbersFactor(cycles, producer->countObjInTime->text());
    const bool wasOpen = state::isSet(store.viewString(keys::isNowOpen(producer->producerName())));
    if (wasOpen && producer->all_previosly_obj) {
      producer->AddToLowerTarget(comeBackOwner.workCount);
      // Only a biome's first producer is entered in the summary, since the others make producers
      // rather than potato. Biome 1 goes in place 0.
      if (producer->isFirstProducer()) comeBackOwner.awayOutput[producer->biome() - 1] = comeBackOwner.workCount;
    }
    const std::string counterKey = OfflineCounterKey(i);
    if (!counterKey.empty()) {
      // FormatMoney adds the two amounts; a counter never stored before starts from "0".
      store.setString(counterKey, F::FormatMoney(comeBackOwner.workCount, store.getString(counterKey, "0")));
    }
  }
}

void GamesManager::OpenComeBack() { StartCoroutine(ComeBackOpen()); }

Sequence GamesManager::ComeBackOpen() {
  co_await wait(1);
  // After a cold start the amounts are read only now, after the one second wait, because each
  // producer works out its missed output in its own start. Clearing the flag keeps a later opening
  // from collecting them again.
  if (comeBackOwner.awayFromColdStart) {
    CollectColdStartOutput();
    comeBackOwner.awayFromColdStart = false;
  }
  comeBackOwner.ShowOfflineSummary(services().localisation);
  OpenWindow(windows.comeBack);
  if (windows.comeBack) windows.comeBack->addAnimator().setBool("isOpen", true);
  StartCoroutine(SetUpComeBack());
}

// Runs as its own sequence so that the sound follows the window's opening by 0.3 seconds.
Sequence GamesManager::SetUpComeBack() {
  co_await wait(0.3f);
  if (windows.comeBack) {
    if (PlaySound* sound = windows.comeBack->getComponent<PlaySound>()) sound->Go();
  }
}

// Takes the offered amount out of comeBackOwner and pays it into the wallet. With nothing to claim
// it returns before touching the window or the shop.
void GamesManager::CloseComeBack() {
  // The owner pays once, so a command from the console cannot pay twice.
  const std::optional<std::string> amount = comeBackOwner.Claim();
  if (!amount) return;
  // Stored at once, not at the next tick: a quit in between must keep the claim.
  wallet.AddComrades(*amount);
  if (fly_comrades && allComrades) StartCoroutine(CreateFlyObject(fly_comrades, &node(), &allComrades->node(), *amount));
  if (windows.comeBack) windows.comeBack->addAnimator().setBool("isOpen", false);
  if (!comeBackOwner.isOpenSuper) shopOwner.OpenSuperItem();
}

std::string GamesManager::TranslateToTime(float workTime) const {
  static const Localisation none;
  const Localisation* localisation = services().localisation;
  return tt::TranslateToTime(workTime, localisation ? *localisation : none);
}

}  // namespace tt

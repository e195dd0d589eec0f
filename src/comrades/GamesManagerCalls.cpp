// The manager's side of the phone call: answering it opens the video offer
// (OI or comrades for a video) or hands out a free gift (a biome's resource
// or comrades) at once.

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "lifecycle/GamesManager.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Scene.h"
#include "production/AchievementCounters.h"
#include "production/ObjectBehaviour.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/TimeStamp.h"

namespace tt {

namespace keys = state::keys;
using F = ForConvertNumbers;
using comrades::CallingMode;

namespace {

// What one call's amount is worth per player level.
constexpr int kResourceGiftPerLevel = 30;

}  // namespace

// Answers a ringing call once. isCall is set before anything is handed out, so a second press ends
// in the branch that merely stops the ring. The call's cycle is stopped and its node hidden while
// the offer or gift is made, and the cycle starts again afterwards.
void GamesManager::OpenWatchAd() {
  // Answered already, or not ringing (nothing to answer): only the ring stops.
  if (!call || callState.isCall || !call->Ringing()) {
    if (call) call->StopRing();
    return;
  }
  callState.isCall = true;
  call->StopCycle();
  call->Hide();
  switch (callState.call_mode) {
    case CallingMode::time_oi: OfferCallVideo(true); break;
    case CallingMode::time_comrades: OfferCallVideo(false); break;
    case CallingMode::time_potato: GiveResourceGift(); break;
    case CallingMode::time_comrades_2: GiveComradesGift(); break;
  }
  call->StartCycle();
  call->StopRing();
}

void GamesManager::OfferCallVideo(bool oi) {
  state::Store& store = *services().store;
  (oi ? ads_calling_oi : ads_calling_comrades) = false;
  store.setString(keys::kLastCallAds, state::formatTimeStamp(services().clock->now()));
  const int level = std::max(1, store.getInt(keys::kLevelPlayer, 1));
  std::string amount;
  if (oi) {
    // A level past the end of the list is offered the last entry's OI.
    if (!dropOI.empty()) amount = dropOI[std::min<std::size_t>(static_cast<std::size_t>(level - 1), dropOI.size() - 1)];
  } else {
    amount = comradesOwner.CallOffer();
  }
  if (watchAdParts.rewardPicture) watchAdParts.rewardPicture->setPicture(oi ? "main_resource_blue" : "main_resource_gleen");
  if (watchAdParts.amount) watchAdParts.amount->setText(amount.empty() ? "0" : amount);
  PlayOneShot(watchAdParts.sound, ads::kRewardClip);
  callOfferOpen_ = true;
  OpenWindow(watchAd);
}

// Picks a random open biome and gives a multiple of what its first producer's countObjInTime label
// shows. The time is stamped first, so the call counts as made even when a missing producer or
// label ends the method without a gift.
void GamesManager::GiveResourceGift() {
  state::Store& store = *services().store;
  store.setString(keys::kLastCallNoAds, state::formatTimeStamp(services().clock->now()));
  // Only the number of bought biomes is kept, not which ones, so the draw relies on biomes being
  // bought in order. With two bought, a is 0, 1 or 2, meaning biome 1, 2 or 3.
  int open = 0;
  for (int n = content::kFirstBoughtBiome; n <= content::kBiomeCount; ++n) {
    if (state::isSet(store.viewString(keys::openBiom(n)))) ++open;
  }
  // 0 … open, both ends: biome 1 and every bought biome.
  const int a = services().random->range(0, open + 1);
  // FirstProducerIndex takes the biome counted from 1, while the potato list further down is
  // indexed by a itself.
  const std::size_t first = static_cast<std::size_t>(content::FirstProducerIndex(a + 1));
  if (first >= allObjects.size() || !allObjects[first] || !allObjects[first]->countObjInTime) return;
  const int level = std::max(1, store.getInt(keys::kLevelPlayer, 1));
  // A label showing 5 at level 2 gives 5 × 60 = 300.
  const std::string money = F::ConvertNumbersFactor(allObjects[first]->countObjInTime->text(),
                                                    std::to_string(level * kResourceGiftPerLevel));
  Label* resource = static_cast<std::size_t>(a) < potato.size() ? potato[static_cast<std::size_t>(a)] : nullptr;
  if (!resource) return;
  resource->setText(F::FormatMoney(resource->text(), money));
  // The mission key is built from the name of the label's node, so renaming that node in the scene
  // changes which mission the gift counts towards.
  isMission(keys::allCount(resource->node().name()), money);
  if (call) StartCoroutine(CreateFlyObject(fly_potato, &call->node(), &resource->node(), money));
  production::CountAchievement(*this, store, "potato_" + std::to_string(a + 1), money);
}

void GamesManager::GiveComradesGift() {
  state::Store& store = *services().store;
  store.setString(keys::kLastCallNoAds, state::formatTimeStamp(services().clock->now()));
  const std::string money = comradesOwner.CallGift();
  const bool reached = comradesOwner.Earn(money);
  if (allComrades && call) StartCoroutine(CreateFlyObject(fly_comrades, &call->node(), &allComrades->node(), money));
  if (reached) ComradesAchievementReached();
}

}  // namespace tt

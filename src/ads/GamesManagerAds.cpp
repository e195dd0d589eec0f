// The manager's rewarded videos: the one video slot shared by every offer,
// the entry points that show it (a call's video offer, the boost window, the
// shop's free card), and the handlers of the service's events that pay the
// reward the showing entry point asked for.
//
// Each shown video has at most one pending reward. The entry point names it
// before it shows the video, so a service that reports at once (inside show)
// pays the right one; the rewarded event pays it and clears it, so a second
// rewarded event of the same video pays nothing; a video closed before its
// reward clears it, so it is never paid for a later video; leaving the game
// from a call or boost video clears those, as their reward would then arrive
// for a game the player has left.

#include <algorithm>
#include <string>

#include "cards/CardsOnTable.h"
#include "chests/ChestCatalogue.h"
#include "chests/ShopOffers.h"
#include "lifecycle/GamesManager.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Scene.h"
#include "production/ObjectBehaviour.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/WholeBalance.h"
#include "state/TimeStamp.h"

namespace tt {

namespace keys = state::keys;
using F = ForConvertNumbers;

namespace {

constexpr Colour kBoostText{0, 1, 0, 1};

}  // namespace

bool GamesManager::VideoLoaded() const {
  const Ads* ads = services().ads;
  return ads && ads->isLoaded();
}

void GamesManager::RecomputeProducerBonuses() {
  for (ObjectBehaviour* producer : allObjects) {
    if (producer) producer->SetUpAllBonuses();
  }
}

void GamesManager::RequestRewardBasedVideo() {
  if (Ads* ads = services().ads) ads->load();
}

void GamesManager::ClearPendingRewards() {
  ads_calling_oi = ads_calling_comrades = ads_power = ads_freeCard = false;
}

void GamesManager::PlayOneShot(AudioSource* source, const char* clip) {
  if (source) source->playOneShot(clip, services().store->getFloat(keys::kSound));
}

// ---- a call's video offer ----

void GamesManager::WatchAd() {
  CloseWindow(watchAd);
  // One answered offer, one video: the window is closed now, and a command
  // from elsewhere cannot show a second video for the same call.
  if (!callOfferOpen_) return;
  callOfferOpen_ = false;
  const comrades::CallingMode mode = calls.state.call_mode;
  const bool oi = mode == comrades::CallingMode::time_oi;
  if (!(oi || mode == comrades::CallingMode::time_comrades) || !VideoLoaded()) return;
  ClearPendingRewards();
  ads_calling_oi = oi;
  ads_calling_comrades = !oi;
  services().ads->show();
}

void GamesManager::CloseWatchAd() {
  callOfferOpen_ = false;
  CloseWindow(watchAd);
}

// ---- the boost window ----

void GamesManager::OpenCommercial() {
  // Closing the tabs would close this window too, after it opened again.
  if (commercial && commercial->scale().x == 0) {
    CloseAllTabs();
    OpenWindow(commercial);
  }
  if (AudioSource* sound = commercialParts.sound) {
    sound->setVolume(services().store->getFloat(keys::kSound));
    sound->play();
  }
}

void GamesManager::CloseCommercial() {
  if (commercialParts.sound) commercialParts.sound->stop();
  CloseWindow(commercial);
}

void GamesManager::WatchPowerAds() {
  if (commercialParts.sound) commercialParts.sound->stop();
  if (!VideoLoaded() || boostVideoWaiting_) return;
  // The bar is nearly full: its overlay covers the button.
  if (commercial_watch && commercial_watch->activeSelf()) return;
  if (commercialParts.watch && commercialParts.watch->button()) commercialParts.watch->button()->setInteractable(false);
  boostVideoWaiting_ = true;
  StartCoroutine(ButtonYes());
}

Sequence GamesManager::ButtonYes() {
  co_await wait(ads::kBoostVideoDelay);
  boostVideoWaiting_ = false;
  if (commercialParts.watch && commercialParts.watch->button()) commercialParts.watch->button()->setInteractable(true);
  // The video may have gone in the wait (shown by another offer, expired).
  if (!VideoLoaded()) co_return;
  SetUpAnalyticsEventWithoutInt("Show_all_ads");
  ClearPendingRewards();
  ads_power = true;
  services().ads->show();
}

// ---- the shop's free card ----

void GamesManager::CardBuyAd(Node* buttonCard) {
  freeButtonCard = buttonCard;
  if (!VideoLoaded()) return;
  ClearPendingRewards();
  ads_freeCard = true;
  services().ads->show();
}

// ---- the service's events ----

void GamesManager::HandleRewardBasedVideoLoaded() {}
void GamesManager::HandleRewardBasedVideoFailedToLoad(const std::string&) {}
void GamesManager::HandleRewardBasedVideoOpened() {}
void GamesManager::HandleRewardBasedVideoStarted() {}
void GamesManager::SetUpAnalyticsEvent(std::string, float) {}
void GamesManager::SetUpAnalyticsEventWithoutInt(std::string) {}

void GamesManager::HandleRewardBasedVideoRewarded() {
  if (ads_calling_oi) {
    PayCallOI();
  } else if (ads_calling_comrades) {
    PayCallComrades();
  } else if (ads_power) {
    PayBoost();
  } else if (ads_freeCard) {
    PayFreeCard();
  }
  ClearPendingRewards();
}

void GamesManager::HandleRewardBasedVideoClosed() {
  if (ads_power) {
    PlayOneShot(commercialParts.sound, ads::kClosingClip);
  } else if (ads_calling_oi || ads_calling_comrades) {
    PlayOneShot(watchAdParts.sound, ads::kClosingClip);
  }
  // Closed before its reward: nothing is owed any more.
  ClearPendingRewards();
  RequestRewardBasedVideo();
}

void GamesManager::HandleRewardBasedVideoLeftApplication() {
  ads_calling_oi = ads_calling_comrades = ads_power = false;
}

// ---- the rewards ----

void GamesManager::PayCallOI() {
  PlayOneShot(watchAdParts.sound, ads::kRewardClip);
  const std::string amount = watchAdParts.amount ? watchAdParts.amount->text() : "0";
  if (all_oi) StartCoroutine(CreateFlyObject(fly_oi, &node(), &all_oi->node(), amount));
  wallet.Add(economy::Currency::OI, state::LeadingInteger<std::int64_t>(amount));
  isMission(std::string(keys::kAllOIAllCount), amount);
}

void GamesManager::PayCallComrades() {
  PlayOneShot(watchAdParts.sound, ads::kRewardClip);
  const std::string amount = watchAdParts.amount ? watchAdParts.amount->text() : "0";
  if (allComrades) StartCoroutine(CreateFlyObject(fly_comrades, &node(), &allComrades->node(), amount));
  if (comradesOwner.Earn(amount)) ComradesAchievementReached();
}

void GamesManager::PayBoost() {
  PlayOneShot(commercialParts.sound, ads::kRewardClip);
  state::Store& store = *services().store;
  const std::string flagKey(keys::kCommercial);
  const std::string timerKey = keys::offerTimer(keys::kCommercial);
  const std::string startKey = keys::offerTime(keys::kCommercial);
  const std::string now = state::formatTimeStamp(services().clock->now());
  store.setInt(keys::kPowerAds, 1);
  const bool running = state::isSet(store.viewString(flagKey));
  // A boost that runs, but whose start cannot be read or whose time is
  // already up (the clock moved on while the game was away), would end this
  // video's hours with it: such a boost starts anew.
  const auto left = chests::StackTime::RemainingSeconds(store.getInt(timerKey) * 60.0, store.viewString(startKey),
                                                        services().clock->now());
  if (!running || !left || *left <= 0) {
    store.setInt(timerKey, ads::kBoostMinutesPerVideo);
    store.setString(startKey, now);
    store.setString(flagKey, state::kYes);
    RecomputeProducerBonuses();
  } else {
    store.setInt(timerKey, store.getInt(timerKey) + ads::kBoostMinutesPerVideo);
  }
  if (chests::StackTime* timer = commercialParts.timer) {
    if (timer->img) timer->img->setColour(Colour::white());
    if (timer->imgText) timer->imgText->setColour(kBoostText);
    timer->Recompute();
  }
}

void GamesManager::PayFreeCard() {
  state::Store& store = *services().store;
  chests::ShopOfferView& free = shopCards.shop_card_free;
  auto markBought = [&store](Node* cell) {
    if (!cell) return;
    store.setString(keys::isBuy(cell->name()), state::kYes);
    if (Node* buy = cell->find(cell->name() + "_buy")) buy->setActive(false);
    if (Node* bought = cell->find(cell->name() + "_bought")) bought->setActive(true);
  };
  markBought(free.node);
  if (freeButtonCard && freeButtonCard->parent() != free.node) markBought(freeButtonCard->parent());

  const int level = store.getInt(keys::kLevelPlayer, 1);
  const content::CardConfig* card = chests::DrawOfferCard(
      chests::Eligible(chests::CatalogueOf(*this, content::Rarity::Common), level), *services().random);
  if (!card) return;
  const int copies = chests::FreeCardCopies(level);
  store.setInt(keys::cardCount(card->name), store.getInt(keys::cardCount(card->name)) + copies);
  store.setString(keys::isOpen(card->name), state::kYes);
  store.setString(keys::isAuto(card->name), state::kYes);
  if (store.getInt(keys::level(card->name)) == 0) SetUpOnlyCard(card->name);
  for (ObjectBehaviour* producer : allObjects) {
    if (producer) producer->IsCard();
  }
  // The window shows the card, its copies and, a second later, its close,
  // as after a purchase; the frame is the pressed cell's.
  const Image* stripe = free.stripe;
  for (const chests::ShopOfferView& offer : shopCards.shop_cards)
    if (freeButtonCard && offer.buy == freeButtonCard) stripe = offer.stripe;
  ShowCardReward(card->name, "x" + std::to_string(copies), stripe);
  SetUpShopCards();
}

}  // namespace tt

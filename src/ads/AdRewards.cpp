/*
 * Carries a rewarded video from the tap that asks for it to the payment of its reward. WatchAd,
 * ButtonYes and CardBuyAd each check that a video is loaded, wipe pending_, set one flag in it and
 * call Show. The service's callbacks, hooked up in StartAdvertising, then read that flag to pay or
 * drop the reward, and closing a video requests the next one. Bind has to come first, because most
 * methods use its pointers unchecked. Apart from this path, a polling sequence keeps the ad
 * buttons in step with the loaded state.
 */
#include "ads/AdRewards.h"

#include <cstdint>

#include "chests/StackTime.h"
#include "comrades/Comrades.h"
#include "economy/Wallet.h"
#include "platform/Services.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/TimeStamp.h"

namespace tt::ads {

namespace keys = state::keys;

namespace {

constexpr Colour kBoostText{0, 1, 0, 1};
constexpr float kButtonCheckPeriod = 0.5f;
// Doubles as the marker of the disabled state: RefreshAdButtons compares a button's current
// picture with this name.
constexpr const char* kUnavailablePicture = "Buy_off";

}  // namespace

void AdRewards::Bind(AdsHost& host, economy::Wallet& wallet, comrades::Comrades& comradesOwner,
                     const platform::Services& services, const comrades::CallState& call) {
  host_ = &host;
  wallet_ = &wallet;
  comrades_ = &comradesOwner;
  services_ = &services;
  call_ = &call;
}

// ---- start-up and the ad buttons ----

void AdRewards::StartAdvertising() {
  // Without an advertising service VideoLoaded stays false, so no entry point gets as far as Show.
  Ads* ads = services_->ads;
  if (!ads) return;
  ads->start(adsAppId);
  // The scene manager drops these bindings when the scene goes.
  ads->events.loaded = [this] { HandleRewardBasedVideoLoaded(); };
  ads->events.failedToLoad = [this](const std::string& message) { HandleRewardBasedVideoFailedToLoad(message); };
  ads->events.opening = [this] { HandleRewardBasedVideoOpened(); };
  ads->events.started = [this] { HandleRewardBasedVideoStarted(); };
  ads->events.rewarded = [this](const platform::AdReward&) { HandleRewardBasedVideoRewarded(); };
  ads->events.closed = [this] { HandleRewardBasedVideoClosed(); };
  ads->events.leftApplication = [this] { HandleRewardBasedVideoLeftApplication(); };
  // Requested last, so that a provider that reports from inside load already finds the handlers
  // bound.
  RequestRewardBasedVideo();
}

// The picture a button has now is remembered as its available look, so collect before the first
// refresh. A button collected while it shows "Buy_off" would never count as changed when a video
// loads, and its taps would stay off.
void AdRewards::CollectAdButtons(const std::vector<Node*>& tagged) {
  view.buttons.clear();
  for (Node* n : tagged) {
    if (n && n->image()) view.buttons.push_back({n->image(), n->image()->picture()});
  }
}

// Never finishes by itself; it refreshes once at once and then after each wait.
Sequence AdRewards::CheckButtonCoroutine() {
  while (true) {
    RefreshAdButtons();
    co_await wait(kButtonCheckPeriod);
  }
}

void AdRewards::RefreshAdButtons() {
  const bool loaded = VideoLoaded();
  for (const AdButton& button : view.buttons) {
    if (!button.image) continue;
    // Picture and taps change together, and only on a transition; later polls in the same state
    // touch nothing.
    if (loaded && button.image->picture() != button.picture) {
      button.image->setPicture(button.picture);
      button.image->setAcceptsTaps(true);
    } else if (!loaded && button.image->picture() != kUnavailablePicture) {
      button.image->setPicture(kUnavailablePicture);
      button.image->setAcceptsTaps(false);
    }
  }
}

bool AdRewards::VideoLoaded() const {
  const Ads* ads = services_ ? services_->ads : nullptr;
  return ads && ads->isLoaded();
}

void AdRewards::RequestRewardBasedVideo() {
  if (Ads* ads = services_->ads) ads->load();
}

// The service pointer is not checked here: callers must have seen VideoLoaded return true first.
void AdRewards::Show() { services_->ads->show(); }

void AdRewards::PlayOneShot(AudioSource* source, const char* clip) const {
  if (source) source->playOneShot(clip, services_->store->getFloat(keys::kSound));
}

// ---- a call's video offer ----

void AdRewards::OfferCallVideo(bool oi, const std::string& amount) {
  (oi ? pending_.ads_calling_oi : pending_.ads_calling_comrades) = false;
  // Kept after the window closes, since the payment reads it once the video has been watched. An
  // empty amount becomes "0", so what is shown and what is paid agree.
  offeredAmount_ = amount.empty() ? "0" : amount;
  const WatchAdView& v = view.watchAd;
  if (v.rewardPicture) v.rewardPicture->setPicture(oi ? "main_resource_blue" : "main_resource_gleen");
  if (v.amount) v.amount->setText(offeredAmount_);
  PlayOneShot(v.sound, kRewardClip);
  callOfferOpen_ = true;
  host_->OpenWindow(v.window);
}

void AdRewards::WatchAd() {
  host_->CloseWindow(view.watchAd.window);
  // One answered offer, one video: the window is closed now, and a command
  // from elsewhere cannot show a second video for the same call.
  if (!callOfferOpen_) return;
  callOfferOpen_ = false;
  // The kind of reward comes from the call's state at the moment of the tap, not from the offer.
  // Any other mode, or no loaded video, ends here with the offer already used up.
  const comrades::CallingMode mode = call_->call_mode;
  const bool oi = mode == comrades::CallingMode::time_oi;
  if (!(oi || mode == comrades::CallingMode::time_comrades) || !VideoLoaded()) return;
  ClearPendingRewards();
  pending_.ads_calling_oi = oi;
  pending_.ads_calling_comrades = !oi;
  Show();
}

void AdRewards::CloseWatchAd() {
  callOfferOpen_ = false;
  host_->CloseWindow(view.watchAd.window);
}

// ---- the boost window ----

void AdRewards::OpenCommercial() {
  const CommercialView& v = view.commercial;
  // Closing the tabs would close this window too, after it opened again.
  if (v.window && v.window->scale().x == 0) {
    host_->CloseAllTabs();
    host_->OpenWindow(v.window);
  }
  if (AudioSource* sound = v.sound) {
    sound->setVolume(services_->store->getFloat(keys::kSound));
    sound->play();
  }
}

void AdRewards::CloseCommercial() {
  if (view.commercial.sound) view.commercial.sound->stop();
  host_->CloseWindow(view.commercial.window);
}

void AdRewards::WatchPowerAds() {
  const CommercialView& v = view.commercial;
  if (v.sound) v.sound->stop();
  // boostVideoWaiting_ covers the delay in ButtonYes, so a second tap cannot start a second
  // sequence.
  if (!VideoLoaded() || boostVideoWaiting_) return;
  // The bar is nearly full: its overlay covers the button.
  if (v.watchInactive && v.watchInactive->activeSelf()) return;
  if (v.watch && v.watch->button()) v.watch->button()->setInteractable(false);
  boostVideoWaiting_ = true;
  host_->RunSequence(ButtonYes());
}

Sequence AdRewards::ButtonYes() {
  co_await wait(kBoostVideoDelay);
  // Flag and button are restored before the video is checked again, so the early return below
  // leaves the window usable.
  boostVideoWaiting_ = false;
  const CommercialView& v = view.commercial;
  if (v.watch && v.watch->button()) v.watch->button()->setInteractable(true);
  // The video may have gone in the wait (shown by another offer, expired).
  if (!VideoLoaded()) co_return;
  SetUpAnalyticsEventWithoutInt("Show_all_ads");
  ClearPendingRewards();
  pending_.ads_power = true;
  Show();
}

void AdRewards::RestoreCommercialTimer() {
  // The countdown reads the store again (an unreadable start leaves it as it was).
  if (view.commercial.timer) view.commercial.timer->Recompute();
}

// ---- the shop's free card ----

void AdRewards::CardBuyAd(Node* buttonCard) {
  // Remembered even when no video is loaded; the rewarded handler later hands this node to
  // GiveFreeCard.
  freeButtonCard_ = buttonCard;
  if (!VideoLoaded()) return;
  ClearPendingRewards();
  pending_.ads_freeCard = true;
  Show();
}

// ---- the service's events ----

void AdRewards::HandleRewardBasedVideoLoaded() {}
void AdRewards::HandleRewardBasedVideoFailedToLoad(const std::string&) {}
void AdRewards::HandleRewardBasedVideoOpened() {}
void AdRewards::HandleRewardBasedVideoStarted() {}
void AdRewards::SetUpAnalyticsEvent(std::string, float) {}
void AdRewards::SetUpAnalyticsEventWithoutInt(std::string) {}

// The first set flag wins, which is why entry points clear pending_ before setting theirs: a
// leftover ads_calling_oi would be paid in place of a boost.
void AdRewards::HandleRewardBasedVideoRewarded() {
  if (pending_.ads_calling_oi) {
    PayCallOI();
  } else if (pending_.ads_calling_comrades) {
    PayCallComrades();
  } else if (pending_.ads_power) {
    PayBoost();
  } else if (pending_.ads_freeCard) {
    host_->GiveFreeCard(freeButtonCard_);
  }
  ClearPendingRewards();
}

void AdRewards::HandleRewardBasedVideoClosed() {
  // A paid video has no flag left by now, so the closing clip marks only a call or boost video
  // closed without its reward.
  if (pending_.ads_power) {
    PlayOneShot(view.commercial.sound, kClosingClip);
  } else if (pending_.ads_calling_oi || pending_.ads_calling_comrades) {
    PlayOneShot(view.watchAd.sound, kClosingClip);
  }
  // Closed before its reward: nothing is owed any more.
  ClearPendingRewards();
  RequestRewardBasedVideo();
}

void AdRewards::HandleRewardBasedVideoLeftApplication() {
  // ads_freeCard is left set, so a free card can still be paid after the player returns.
  pending_.ads_calling_oi = pending_.ads_calling_comrades = pending_.ads_power = false;
}

// ---- the rewards ----

void AdRewards::PayCallOI() {
  PlayOneShot(view.watchAd.sound, kRewardClip);
  const std::string& amount = offeredAmount_;
  host_->FlyReward(FlyingReward::OI, amount);
  // The wallet takes a whole number read from the text, while the animation and the mission get
  // the text itself.
  wallet_->Add(economy::Currency::OI, state::LeadingInteger<std::int64_t>(amount));
  host_->isMission(std::string(keys::kAllOIAllCount), amount);
}

void AdRewards::PayCallComrades() {
  PlayOneShot(view.watchAd.sound, kRewardClip);
  const std::string& amount = offeredAmount_;
  host_->FlyReward(FlyingReward::Comrades, amount);
  if (comrades_->Earn(amount)) host_->ComradesAchievementReached();
}

void AdRewards::PayBoost() {
  PlayOneShot(view.commercial.sound, kRewardClip);
  state::Store& store = *services_->store;
  const std::string flagKey(keys::kCommercial);
  const std::string timerKey = keys::offerTimer(keys::kCommercial);
  const std::string startKey = keys::offerTime(keys::kCommercial);
  const state::LocalDateTime now = services_->clock->now();
  store.setInt(keys::kPowerAds, 1);
  // Read before the flag is written below, otherwise every boost would look as if it were already
  // running.
  const bool running = state::isSet(store.viewString(flagKey));
  // A boost that runs, but whose start cannot be read or whose time is
  // already up (the clock moved on while the game was away), would end this
  // video's hours with it: such a boost starts anew.
  const auto left =
      chests::StackTime::RemainingSeconds(store.getInt(timerKey) * 60.0, store.viewString(startKey), now);
  if (!running || !left || *left <= 0) {
    store.setInt(timerKey, kBoostMinutesPerVideo);
    store.setString(startKey, state::formatTimeStamp(now));
    store.setString(flagKey, state::kYes);
    host_->RecomputeProducerBonuses();
  } else {
    // Only the length grows and the start stays. With 120 minutes stored and 90 gone, 30 are left;
    // adding N gives a length of 120 + N, so 30 + N remain.
    store.setInt(timerKey, store.getInt(timerKey) + kBoostMinutesPerVideo);
  }
  if (chests::StackTime* timer = view.commercial.timer) {
    if (timer->img) timer->img->setColour(Colour::white());
    if (timer->imgText) timer->imgText->setColour(kBoostText);
    // Comes after the store writes, because the countdown takes its length and start from there.
    timer->Recompute();
  }
}

}  // namespace tt::ads

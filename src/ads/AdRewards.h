#pragma once
// The rewarded videos' owner: the one video slot every offer shares, the
// reward pending for the video on show, the entry points that show it (a
// call's video offer, the boost window, the shop's free card), the payment
// of the reward the service reports, and the ad buttons that look available
// only while a video is loaded.
//
// Each shown video has at most one pending reward. The entry point names it
// before it shows the video, so a service that reports at once (inside show)
// pays the right one; the rewarded event pays it and clears it, so a second
// rewarded event of the same video pays nothing; a video closed before its
// reward clears it, so it is never paid for a later video; leaving the game
// from a call or boost video clears those, as their reward would then arrive
// for a game the player has left.
//
// The boost it pays lives in the store ("PowerAds", "Commercial",
// "CommercialTimer", "Commercial_Time"); the pending reward lives only in
// memory and is lost when the game ends.

#include <string>
#include <vector>

#include "ads/AdsHost.h"
#include "ads/AdsView.h"
#include "comrades/Calling.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace tt::platform {
struct Services;
}
namespace tt::economy {
class Wallet;
}
namespace tt::comrades {
class Comrades;
}

namespace tt::ads {

class AdRewards {
 public:
  // The reward the video on show pays; at most one is set.
  struct Pending {
    bool ads_calling_oi = false;        // the OI of an answered call
    bool ads_calling_comrades = false;  // the comrades of an answered call
    bool ads_power = false;             // the production boost
    bool ads_freeCard = false;          // the shop's free card
  };

  // What it works with, all outliving it: the operations of the rest of the
  // game, the wallet a call's OI goes into, the comrades' owner that earns a
  // call's comrades, the services (store, clock, the advertising service)
  // and the ringing call's state.
  void Bind(AdsHost& host, economy::Wallet& wallet, comrades::Comrades& comradesOwner, const platform::Services& services,
            const comrades::CallState& call);

  // The windows' parts, set by their builder; the ad buttons, collected at start.
  AdsView view;
  // The advertising account's application identifier: a setting of the
  // build that ships a real provider; none is built in (the stand-in needs none).
  std::string adsAppId;

  const Pending& pending() const { return pending_; }
  // The shop control that asked for the free-card video.
  Node* freeButtonCard() const { return freeButtonCard_; }

  // --- Start-up
  // Starts the service, binds its events to the handlers below and loads a video.
  void StartAdvertising();
  // The controls tagged "Ads_buttons" that have a picture, with that picture.
  void CollectAdButtons(const std::vector<Node*>& tagged);
  // Every 0.5 s: the ad buttons follow whether a video is loaded.
  Sequence CheckButtonCoroutine();
  void RefreshAdButtons();

  bool VideoLoaded() const;
  void RequestRewardBasedVideo();

  // --- A call's video offer
  // An answered call offers `amount` of OI (`oi`) or comrades for a video.
  void OfferCallVideo(bool oi, const std::string& amount);
  void WatchAd();       // the offer's watch button
  void CloseWatchAd();  // the offer closed without a video

  // --- The boost window
  void OpenCommercial();
  void CloseCommercial();
  void WatchPowerAds();  // the watch button
  Sequence ButtonYes();  // the boost video, shown after a short wait
  // Resume: the time away counts against the boost.
  void RestoreCommercialTimer();

  // --- The shop's free card
  void CardBuyAd(Node* buttonCard);

  // --- The service's events
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

  // Analytics hooks: nothing is reported anywhere.
  static void SetUpAnalyticsEvent(std::string EventName, float value);
  static void SetUpAnalyticsEventWithoutInt(std::string EventName);

 private:
  void PayCallOI();
  void PayCallComrades();
  void PayBoost();
  void ClearPendingRewards() { pending_ = {}; }
  void Show();
  void PlayOneShot(AudioSource* source, const char* clip) const;

  AdsHost* host_ = nullptr;
  economy::Wallet* wallet_ = nullptr;
  comrades::Comrades* comrades_ = nullptr;
  const platform::Services* services_ = nullptr;
  const comrades::CallState* call_ = nullptr;

  Pending pending_;
  Node* freeButtonCard_ = nullptr;
  std::string offeredAmount_ = "0";  // what the last call's offer shows and its video pays
  bool callOfferOpen_ = false;      // an answered call's video offer waits for its watch button
  bool boostVideoWaiting_ = false;  // the boost video is about to be shown
};

}  // namespace tt::ads

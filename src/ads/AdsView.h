#pragma once
// The advertising windows and the parts of them the game writes. The builder
// (ads/AdsWindowsBuilder.cpp) makes them and sets these.
//
// WatchAd                       the video offer of an answered call      "window-sliding"
// └─ WatchAd_panel
//    ├─ WatchAd_reward          the reward picture (OI or comrades)
//    ├─ WatchAd_amount          the amount the video pays
//    ├─ WatchAd_watch           watch button (an ad button)              "ad-watch"
//    └─ WatchAd_close
// Commercial                    the production boost                     "window-sliding"
// └─ Commercial_panel
//    ├─ Commercial_bar / _fill  the boost's share of its twelve hours
//    ├─ Commercial_timer        the boost's countdown ("Commercial")     "boost-timer"
//    ├─ Commercial_watch        watch button (an ad button)              "ad-watch"
//    ├─ Commercial_watch_inactive  covers the button while the bar is nearly full
//    └─ Commercial_close
// Button_ads (top bar)          opens the boost window; its Commercial_indicator
//                               copies the countdown

#include <string>
#include <vector>

#include "platform/Node.h"

namespace tt::chests {
class StackTime;
}

namespace tt::ads {

struct WatchAdView {
  Node* window = nullptr;
  Image* rewardPicture = nullptr;
  Label* amount = nullptr;
  AudioSource* sound = nullptr;  // opening, reward and closing sounds
  Node* watch = nullptr;
};

struct CommercialView {
  Node* window = nullptr;
  AudioSource* sound = nullptr;  // the window's music, and its reward and closing sounds
  Node* watch = nullptr;
  Node* watchInactive = nullptr;  // covers the watch button while the bar is nearly full
  chests::StackTime* timer = nullptr;  // the boost's countdown
};

// A control tagged "Ads_buttons": it looks available only while a video is
// loaded, and shows its own picture again when one is.
struct AdButton {
  Image* image = nullptr;
  std::string picture;  // its picture at start
};

// Everything of the scene the rewarded videos write.
struct AdsView {
  WatchAdView watchAd;
  CommercialView commercial;
  std::vector<AdButton> buttons;
};

// Sound clips of the windows' one-shot sounds.
inline constexpr const char* kRewardClip = "reward";
inline constexpr const char* kClosingClip = "close";

// How long the boost window waits before it shows the video.
inline constexpr float kBoostVideoDelay = 3;
// Minutes of boost that one video adds.
inline constexpr int kBoostMinutesPerVideo = 240;

}  // namespace tt::ads

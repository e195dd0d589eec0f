/*
 * Builds the call's video offer and the boost window out of scene nodes, and stores pointers to
 * the parts the game later writes in the view. Two helpers make what both windows share, the
 * sliding frame and the watch button. Buttons carry only a command name and the node it runs on,
 * so the windows never call the manager directly. The boost window also wires its countdown to the
 * bar, the overlay and, if present, the top bar's button.
 */
#include <string>

#include "ads/AdsWindows.h"
#include "chests/StackTime.h"
#include "presentation/SceneBuilding.h"
#include "state/Keys.h"

namespace tt::ads {

using namespace scenebuild;

namespace {

// A sliding window: the window and its one content panel.
Node& SlidingWindow(Scene& scene, Node& windows, const std::string& name, Node*& panel) {
  Node& window = Make(scene, windows, name, "window-sliding");
  // Handed back through the reference, as callers put their content in the panel and keep the
  // window for opening and closing.
  panel = &Make(scene, window, name + "_panel", "window-panel");
  panel->addImage().setPicture("Window");
  return window;
}

// A watch button: an ad button, so it looks available only while a video is loaded.
Node& WatchButton(Scene& scene, Node& panel, const std::string& name, Node& target, std::string command) {
  Node& watch = MakeButton(scene, panel, name, "ad-watch", "Buy_on");
  // The tag marks it as one of the controls whose look follows whether a video is loaded.
  watch.setTag("Ads_buttons");
  watch.button()->bind(target, std::move(command));
  MakePicture(scene, watch, name + "_icon", "ad-watch-icon", "Video");
  MakeTranslated(scene, watch, name + "_text", "ad-watch-text", "Localization.watch_video");
  return watch;
}

}  // namespace

void BuildWatchAdWindow(Scene& scene, Node& windows, AdsView& view, Node& commands) {
  Node* panel = nullptr;
  Node& window = SlidingWindow(scene, windows, "WatchAd", panel);
  WatchAdView& v = view.watchAd;
  v.window = &window;
  v.sound = &window.addAudio();
  v.sound->setClip(kRewardClip);
  MakeTranslated(scene, *panel, "WatchAd_title", "title", "Localization.watch_ad_title");
  v.rewardPicture = &MakePicture(scene, *panel, "WatchAd_reward", "ad-reward", "main_resource_blue");
  // More than a display: when the video is rewarded, the manager reads this text back and pays
  // that number, so whatever writes it must keep it a leading integer.
  v.amount = &MakeLabel(scene, *panel, "WatchAd_amount", "ad-amount", "0");
  v.watch = &WatchButton(scene, *panel, "WatchAd_watch", commands, "GamesManager.WatchAd");
  Node& close = MakeButton(scene, *panel, "WatchAd_close", "close-button", "Close");
  close.button()->bind(commands, "GamesManager.CloseWatchAd");
}

void BuildCommercialWindow(Scene& scene, Node& windows, AdsView& view, Node& commands,
                           chests::CountdownHost& countdown) {
  Node* panel = nullptr;
  Node& window = SlidingWindow(scene, windows, "Commercial", panel);
  CommercialView& v = view.commercial;
  v.window = &window;
  v.sound = &window.addAudio();
  v.sound->setClip("boost");
  MakeTranslated(scene, *panel, "Commercial_title", "title", "Localization.boost_title");
  MakeTranslated(scene, *panel, "Commercial_text", "ad-text", "Localization.boost_text");
  Image& bar = MakePicture(scene, *panel, "Commercial_bar", "boost-bar", "Bar_back");
  Image& fill = MakePicture(scene, bar.node(), "Commercial_bar_fill", "boost-bar-fill", "Bar_fill_green");
  // Starts empty; the countdown gets this image below as its bar.
  fill.setFill(0);

  Label& text = MakeLabel(scene, *panel, "Commercial_timer", "boost-timer", "");
  // The key ties the countdown to the saved boost, the same one under which a rewarded boost video
  // stores its start and minutes.
  chests::StackTime& timer = text.node().addComponent<chests::StackTime>(countdown, std::string(state::keys::kCommercial));
  timer.timeText = &text;
  timer.bars.fill = &fill;
  v.timer = &timer;

  v.watch = &WatchButton(scene, *panel, "Commercial_watch", commands, "GamesManager.WatchPowerAds");
  // Covers the watch button while the boost fills most of its bar.
  MakePicture(scene, *panel, "Commercial_watch_inactive", "commercial-watch", "Buy_off");
  // Looked up by name, so it must match the picture made just above; the timer and the view then
  // share this one node.
  timer.bars.watchInactive = panel->find("Commercial_watch_inactive");
  v.watchInactive = timer.bars.watchInactive;
  Node& close = MakeButton(scene, *panel, "Commercial_close", "close-button", "Close");
  close.button()->bind(commands, "GamesManager.CloseCommercial");

  // The top bar's video button opens the boost window and shows the boost.
  if (Node* button = scene.find("Button_ads"); button && button->button()) {
    button->button()->bind(commands, "GamesManager.OpenCommercial");
    Label& indicator = MakeLabel(scene, *button, "Commercial_indicator", "boost-indicator", "");
    // Without the top bar's button these three stay unset, and the boost's payment tests the image
    // and its text before colouring them.
    timer.timeText_2 = &indicator;
    timer.img = button->image();
    timer.imgText = &indicator;
  }
}

}  // namespace tt::ads

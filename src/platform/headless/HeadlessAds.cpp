/*
 * Drives a rewarded video through load, show and finish with two flags, firing the events at each
 * step.
 */
#include "platform/headless/HeadlessAds.h"

namespace tt::platform {

void HeadlessAds::start(std::string_view appId) { appIds_.emplace_back(appId); }

void HeadlessAds::load() {
  ++loadRequests_;
  if (automatic_) completeLoad();
}

void HeadlessAds::show() {
  ++shows_;
  if (!loaded_ || showing_) return;
  // The video is used up here, so another show needs a completed load first.
  loaded_ = false;
  showing_ = true;
  if (automatic_) finishShow(true);
}

void HeadlessAds::completeLoad() {
  loaded_ = true;
  fireLoaded();
}

void HeadlessAds::failLoad(const std::string& message) {
  loaded_ = false;
  fireFailedToLoad(message);
}

void HeadlessAds::finishShow(bool reward) {
  if (!showing_) return;
  // Cleared before the events fire, so a handler that calls finishShow again returns at once.
  showing_ = false;
  fireOpening();
  fireStarted();
  if (reward) fireRewarded(reward_);
  fireClosed();
}

}  // namespace tt::platform

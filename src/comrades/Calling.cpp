/*
 * Runs the phone call's ring cycle as one coroutine: quiet wait, check, ring, hide, repeat. Each
 * ring resets the shared CallState and leaves its mode there, which is how the code that answers
 * learns what to give. Choose touches no member state, so its result depends only on the saved
 * texts, the elapsed time and the draw it is passed.
 */
#include "comrades/Calling.h"

#include <cmath>

#include "platform/Services.h"
#include "state/ClockPeriod.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/TimeStamp.h"

namespace tt::comrades {

namespace keys = state::keys;

namespace {

// Of 100 draws, 0 … 50 give comrades (51 : 49).
constexpr int kComradesUpTo = 50;

}  // namespace

void Calling::Awake() {
  if (!anim) anim = node().animator();
  if (!_audio) _audio = node().audio();
}

void Calling::Start() { StartCycle(); }

bool Calling::Ringing() const { return anim && anim->getBool(kRinging); }

// Stopping first keeps a second Start or restart from leaving two cycles ringing side by side.
void Calling::StartCycle() {
  StopCycle();
  cycle_ = StartCoroutine(Cycle());
}

// Stopping in the middle of a ring skips the Hide and StopRing at the end of Cycle, so the caller
// must do both itself.
void Calling::StopCycle() {
  if (cycle_) StopCoroutine(cycle_);
  cycle_ = {};
}

void Calling::StopRing() {
  if (_audio) _audio->stop();
}

void Calling::Hide() {
  if (anim) anim->setBool(kRinging, false);
}

Calling::Choice Calling::Choose(std::string_view lastCallAds, std::string_view lastCallNoAds, std::string_view vibro,
                                std::optional<double> secondsSinceLastAds, int timeAds, int r) {
  const bool neverAnswered = (lastCallAds.empty() && lastCallNoAds.empty()) || (lastCallAds == " " && lastCallNoAds == " ");
  const CallingMode offer = r <= kComradesUpTo ? CallingMode::time_comrades : CallingMode::time_oi;
  const CallingMode gift = r <= kComradesUpTo ? CallingMode::time_comrades_2 : CallingMode::time_potato;
  // The vibration default differs here: before any answer the setting must be set to vibrate,
  // afterwards everything but kNo vibrates.
  if (neverAnswered) return {offer, state::isSet(vibro)};
  const bool vibrate = vibro != state::kNo;
  // The gifts' time is a period like the timed offers' (state/ClockPeriod),
  // but one that gives while it runs: an unreadable time, or one after now
  // (the clock was set back), counts as long ago, so that a wrong clock
  // never stretches it.
  if (!secondsSinceLastAds || *secondsSinceLastAds < 0) return {offer, vibrate};
  // With timeAds 240, an answer 100.7 s ago counts as 100 s, so r = 20 gives time_comrades_2 and r
  // = 80 time_potato.
  const bool giving = state::PeriodLeft(std::trunc(*secondsSinceLastAds), timeAds) > 0;
  return {giving ? gift : offer, vibrate};
}

Sequence Calling::Cycle() {
  while (true) {
    co_await wait(static_cast<float>(time_noAds));
    // A failed check costs another full wait, so a video that loads just after it can ring up to
    // time_noAds seconds later.
    if (!host_.VideoLoaded() || host_.IntroductionRuns()) continue;
    Ring();
    co_await wait(kRingSeconds);
    Hide();
    StopRing();
  }
}

void Calling::Ring() {
  const state::Store& store = *services().store;
  state_.isCall = false;
  if (_audio) {
    _audio->setVolume(store.getFloat(keys::kSound));
    _audio->play();
  }
  if (anim) anim->setBool(kRinging, true);
  const std::string_view ads = store.viewString(keys::kLastCallAds);
  const Choice choice = Choose(ads, store.viewString(keys::kLastCallNoAds), store.viewString(keys::kVibro),
                               state::secondsSince(ads, services().clock->now()), time_ads,
                               services().random->range(0, 100));
  if (choice.vibrate && services().device) services().device->vibrate();
  state_.call_mode = choice.mode;
}

}  // namespace tt::comrades

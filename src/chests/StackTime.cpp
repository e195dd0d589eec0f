/*
 * Counts a timed offer down and shows what is left. Showing the component reads the remaining time
 * from the store; after that each frame subtracts its own duration, and the store's flag decides
 * whether counting goes on at all. While time remains the text and bars are refreshed, and at zero
 * End writes the flag back and resets the display. The text is cached, because it changes far less
 * often than frames pass.
 */
#include "chests/StackTime.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/Localisation.h"
#include "platform/Services.h"
#include "state/ClockPeriod.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::chests {

namespace keys = state::keys;

namespace {

constexpr Colour kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Colour kRunningText{0, 1, 0, 1};

std::string TwoDigits(int n) { return n <= 9 ? fmt::format("0{}", n) : std::to_string(n); }

}  // namespace

// commercial_ compares the member, not the moved-from parameter, and relies on offer_ being
// declared before it in the class, since members are initialised in declaration order.
StackTime::StackTime(CountdownHost& host, std::string offer)
    : host_(host), offer_(std::move(offer)), commercial_(offer_ == keys::kCommercial) {}

std::optional<double> StackTime::RemainingSeconds(double periodSeconds, std::string_view start,
                                                  const state::LocalDateTime& now) {
  return state::PeriodLeft(start, periodSeconds, now);
}

// Seconds are dropped, not rounded: 3725 gives "01h 02m" and 45 gives "00m". The hour part is left
// out when it is zero.
std::string StackTime::RemainingText(double seconds, std::string_view hourUnit, std::string_view minUnit) {
  const int h = static_cast<int>(std::floor(seconds / 3600));
  // Float rounding can make the minutes of x:59:59.99 come out as 60.
  const int m = std::min(59, static_cast<int>(std::floor((seconds - h * 3600.0) / 60)));
  if (h <= 0) return TwoDigits(std::max(0, m)) + std::string(minUnit);
  return TwoDigits(h) + std::string(hourUnit) + " " + TwoDigits(m) + std::string(minUnit);
}

// Reading the store again on each showing catches up with time that passed while no frames were
// counted. The label stays blank until the first Update.
void StackTime::OnEnable() {
  if (timeText) timeText->setText("");
  if (IsCommercial()) SetBars(0);
  const bool running = Recompute();
  if (IsCommercial()) ColourIndicator(running && tempTime > 0);
}

// computed_ is cleared first, so a failed read leaves it false and Update tries again while the
// flag is set; tempTime keeps its old value then. The stored period is in minutes, hence the
// factor 60.
bool StackTime::Recompute() {
  const state::Store& store = *services().store;
  computed_ = false;
  if (!state::isSet(store.viewString(offer_))) return false;
  allTime = static_cast<float>(store.getInt(keys::offerTimer(offer_))) * 60;
  const auto left = RemainingSeconds(allTime, store.viewString(keys::offerTime(offer_)), services().clock->now());
  if (!left) return false;
  tempTime = *left;
  computed_ = true;
  return true;
}

// The flag is parsed only after the watch reports a change, which spares a string lookup on every
// frame.
bool StackTime::Running() {
  const state::Store& store = *services().store;
  if (flagWatch_.Changed(store)) running_ = state::isSet(store.viewString(offer_));
  return running_;
}

// Once computed_ is set, the saved start and length are not looked at again, so code that changes
// them during a running period must call Recompute. After End the next period is read here by
// itself.
void StackTime::Update(float dt) {
  if (!Running()) return;
  // An unreadable start leaves the countdown where it was until it can be read.
  if (!computed_ && !Recompute()) return;
  tempTime -= dt;
  if (tempTime > 0) {
    ShowRemaining();
    return;
  }
  End();
}

void StackTime::ShowRemaining() {
  // The share is taken of maxTime, not of this period's length: six hours left of the default
  // twelve fill half the bar.
  if (IsCommercial()) SetBars(static_cast<float>(tempTime / maxTime));
  const Localisation* localisation = services().localisation;
  const std::uint64_t language = localisation ? localisation->revision() : 0;
  const bool sameLanguage = shown_ && shown_->localisation == localisation && shown_->language == language;
  if (!sameLanguage || tempTime <= steadyFrom_ || tempTime >= steadyTo_) {
    hour = static_cast<int>(std::floor(tempTime / 3600));
    minute = std::min(59, static_cast<int>(std::floor((tempTime - hour * 3600.0) / 60)));
    const Shown now{hour, minute, localisation, language};
    // An empty shown_ compares unequal to any value, so the first call builds the text.
    if (shown_ != now) {
      textHour = TwoDigits(hour);
      textMin = TwoDigits(minute);
      const std::string hourUnit = localisation ? localisation->text("Localization.hour") : "h";
      const std::string minUnit = localisation ? localisation->text("Localization.min") : "m";
      shownText_ = RemainingText(tempTime, hourUnit, minUnit);
      shown_ = now;
    }
    // Inside the shown minute, away from its edges where rounding decides,
    // the hour and minute cannot move: the next frames skip the sums.
    constexpr double kEdge = 1e-3;
    // With 3725 seconds left the shown minute is 01:02 and the steady range runs from 3720.001 to
    // 3779.999; only outside it, or after a language change, are hour and minute worked out again.
    steadyFrom_ = hour * 3600.0 + minute * 60.0 + kEdge;
    steadyTo_ = steadyFrom_ + 60 - 2 * kEdge;
  }
  // Compared, not assumed: showing, ending and the scene clear the label.
  if (timeText && timeText->text() != shownText_) timeText->setText(shownText_);
  if (IsCommercial() && timeText_2 && timeText_2->text() != shownText_) timeText_2->setText(shownText_);
}

// The store is written before the host is called, so a recompute that reads the flag, timer or
// power finds the boost already over. Offers other than the boost and the free chest need only the
// shared first lines.
void StackTime::End() {
  state::Store& store = *services().store;
  store.setString(offer_, state::kNo);
  tempTime = 0;
  computed_ = false;
  if (timeText) timeText->setText("");
  if (IsCommercial()) {
    store.setInt(keys::offerTimer(offer_), 0);
    store.setInt(keys::kPowerAds, 0);
    host_.RecomputeProducerBonuses();
    if (timeText_2) timeText_2->setText("");
    SetBars(0);
    ColourIndicator(false);
  } else if (offer_ == keys::kChestFree) {
    if (_name) _name->setActive(true);
    if (btn) btn->setPicture("Buy_on");
    if (timeText) timeText->node().setActive(false);
  }
}

void StackTime::ColourIndicator(bool running) {
  if (img) img->setColour(running ? Colour::white() : kGrey);
  if (imgText) imgText->setColour(running ? kRunningText : kGrey);
}

void StackTime::SetBars(float share) {
  for (Image* bar : {bars.fill, bars.back}) {
    // Comparing with the clamped share keeps a bar that is already full from being set again while
    // the share is above 1.
    if (bar && bar->fill() != std::clamp(share, 0.0f, 1.0f)) bar->setFill(share);
  }
  if (bars.slider) bars.slider->setValue(share);
  if (bars.watchInactive) {
    // Strictly above: with the default maximum the overlay appears once more than nine hours
    // (32400 seconds) are left.
    const bool full = share > kWatchLimit;
    if (bars.watchInactive->activeSelf() != full) bars.watchInactive->setActive(full);
  }
}

}  // namespace tt::chests

#pragma once
// The countdown of one timed offer: the free chest ("Chest_free"), the card
// offers ("Card_free"), the weekly special ("Special_free") and the advertised
// production boost ("Commercial"). Each is built with the name of its offer,
// which names its saved keys: the flag <offer> ("yes" while the period runs,
// "no" after it), <offer>Timer (the period in minutes) and <offer>_Time (its
// start). When shown it reads the remaining time from the store; every frame
// it counts down by the frame time and ends the period when nothing is left.
//
// Clocks that lie follow state/ClockPeriod: a start in the future (the
// device clock was set back) leaves at most the whole period to run and is
// never moved; a start so far back that the period would have passed many
// times over ends it once, at the next frame.
// While the game runs the countdown follows the frame time, not the device
// clock, so changing the clock mid-game moves nothing.
//
// The boost ("Commercial") also drives its bars, the boost indicator's
// colours and the "can watch more" overlay, and ends the boost.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Node.h"
#include "state/StoreWatch.h"
#include "state/TimeStamp.h"

namespace tt::platform {
class Localisation;
}

namespace tt::chests {

// What the countdowns ask of the manager.
class CountdownHost {
 public:
  // Every producer recomputes its bonuses (the boost's end changes them).
  virtual void RecomputeProducerBonuses() = 0;

 protected:
  ~CountdownHost() = default;
};

// The boost's bars and the overlay over its watch button (all optional).
struct CommercialBars {
  Image* fill = nullptr;       // commercialImage
  Image* back = nullptr;       // commercialImage_back
  Slider* slider = nullptr;    // commercialImage_slider
  Node* watchInactive = nullptr;  // commercial_watch: shown while the bar is above kWatchLimit
};

class StackTime : public Component {
 public:
  // The full bar of the boost: twelve hours.
  static constexpr float kDefaultMaxTime = 43200;
  // Above this share of the bar no further boost video can be watched.
  static constexpr float kWatchLimit = 0.75f;

  StackTime(CountdownHost& host, std::string offer);

  Label* timeText = nullptr;    // the remaining time
  Label* timeText_2 = nullptr;  // a copy of it (the boost's indicator)
  // Remaining seconds. A double: 60 frames a second taken off a float near
  // four hours lose a minute of every four hours to rounding.
  double tempTime = 0;
  float allTime = 0;            // the period in seconds
  float maxTime = kDefaultMaxTime;
  int hour = 0;
  int minute = 0;
  std::string textHour, textMin;
  Image* img = nullptr;         // the boost indicator's icon
  Label* imgText = nullptr;     // the boost indicator's text
  Node* _name = nullptr;        // the free chest's caption, shown when its period ends
  Image* btn = nullptr;         // the free chest's button picture
  CommercialBars bars;

  const std::string& offer() const { return offer_; }
  bool IsCommercial() const { return commercial_; }
  // Whether the remaining time was read from the store since the last end.
  bool computed() const { return computed_; }

  std::string_view typeName() const override { return "StackTime"; }
  void OnEnable() override;
  void Update(float dt) override;

  // Reads the remaining time from the store again (a new period, a resume);
  // false when the flag is not set or the start cannot be read.
  bool Recompute();

  // --- The rules, apart from any scene.
  // Seconds left (0 … `periodSeconds`) of a period that started at `start`,
  // by the clock rules above; nullopt when `start` is not a time stamp.
  static std::optional<double> RemainingSeconds(double periodSeconds, std::string_view start,
                                                const state::LocalDateTime& now);
  // Hours and minutes of `seconds` as shown: "01h 02m", "00m"; the minute
  // never reads 60. `hourUnit` and `minUnit` are the localised units.
  static std::string RemainingText(double seconds, std::string_view hourUnit, std::string_view minUnit);

 private:
  // Whether the flag says the period runs (read again after a write to the store).
  bool Running();
  void End();
  void ShowRemaining();
  void ColourIndicator(bool running);
  void SetBars(float share);

  // What the shown text was built from: it changes once a minute, so it is
  // built again only when the shown hour or minute or the language moves.
  struct Shown {
    int hour = 0;
    int minute = 0;
    const platform::Localisation* localisation = nullptr;
    std::uint64_t language = 0;  // the localisation's revision
    bool operator==(const Shown&) const = default;
  };

  CountdownHost& host_;
  std::string offer_;
  bool commercial_ = false;
  bool computed_ = false;
  state::StoreWatch flagWatch_;
  bool running_ = false;
  std::optional<Shown> shown_;
  std::string shownText_;
  double steadyFrom_ = 0, steadyTo_ = 0;  // remaining times that show the same minute
};

}  // namespace tt::chests

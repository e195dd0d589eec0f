#pragma once
// The incoming phone call: every `time_noAds` seconds, once the introduction
// is over and while a rewarded video is loaded, it rings for 30 s (the ring
// tone at the stored sound volume, a vibration where the setting allows) and
// chooses what answering gives: a video offer of OI or comrades, or, for
// `time_ads` seconds after a video offer was answered, a free gift of a
// biome's resource or of comrades. Answering is the calls' owner's Answer,
// which stops the cycle while it acts and starts it again.

#include <optional>
#include <string_view>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace tt::comrades {

// What answering the ringing call gives.
enum class CallingMode { time_oi = 0, time_comrades = 1, time_potato = 2, time_comrades_2 = 3 };

// The call as the manager sees it: the kind of the ringing call and whether
// it was answered since it began to ring.
struct CallState {
  CallingMode call_mode = CallingMode::time_oi;
  bool isCall = false;
};

// What the call asks of the manager.
class CallHost {
 public:
  virtual bool IntroductionRuns() const = 0;
  // Whether a rewarded video is loaded: calls ring only then.
  virtual bool VideoLoaded() const = 0;

 protected:
  ~CallHost() = default;
};

class Calling : public Component {
 public:
  static constexpr float kRingSeconds = 30;
  static constexpr std::string_view kRinging = "isEnd";  // the animation flag: shown and ringing

  Calling(CallHost& host, CallState& state) : host_(host), state_(state) {}

  Animator* anim = nullptr;     // "isEnd" true while it rings
  int time_ads = 240;           // seconds after an answered video offer during which calls give gifts
  int time_noAds = 90;          // seconds of quiet before each call
  AudioSource* _audio = nullptr;  // the ring tone

  std::string_view typeName() const override { return "Calling"; }
  void Awake() override;
  void Start() override;

  bool Ringing() const;
  // The cycle: stopped while an answer is handled, then started from its quiet wait.
  void StopCycle();
  void StartCycle();
  void StopRing();
  // Hides the call (the animation flag off).
  void Hide();

  // The kind of the next call from the two saved times of the last answers
  // and a draw r of 0 … 99; `vibrate` says whether this call vibrates.
  struct Choice {
    CallingMode mode;
    bool vibrate;
  };
  static Choice Choose(std::string_view lastCallAds, std::string_view lastCallNoAds, std::string_view vibro,
                       std::optional<double> secondsSinceLastAds, int timeAds, int r);

 private:
  Sequence Cycle();
  void Ring();

  CallHost& host_;
  CallState& state_;
  SequenceHandle cycle_;
};

}  // namespace tt::comrades

#pragma once
// A greedy player for soak runs and balancing. Every half second of game
// time it presses the buttons a player would, and lets the frames run in
// between. On the table (BotTable.cpp): the producers it can afford, every
// idle producer by hand, the OI badges, the biomes it can afford and the
// tabs. In the windows (BotWindows.cpp): a finished mission's reward, its
// chest's claim and each step of the reveal to the close; the comrade
// upgrades it can afford; a card it can promote, from the table and from the
// collection; the rank-up indicator, the new-rank window and the level chest.
// With offers: calls, their videos and the boost (BotAds.cpp), the shop and
// the super item (BotShop.cpp).
// It only taps buttons that are shown; the game decides what a tap does.
// Its habits (how often it looks, how it taps, how long it reads) make it a
// practised player or a newcomer.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace tt::sim {

class SimGame;

// How the bot plays. The defaults are the practised player of the balance
// run; `Newcomer()` is someone in their first minutes.
struct BotHabits {
  bool offers = true;             // the shop, the calls and the videos
  std::int64_t lookFrames = 30;   // how often it looks at the game and taps
  // Producer pictures tapped a look, taking the idle ones in turn; 0: every
  // idle one at each look.
  int harvestTapsPerLook = 0;
  double noteReadSeconds = 0;     // each guide note is read this long before its tap
  // The buy-quantity selector is turned to MAX from the start, or only once
  // a guide note has pointed at it (until then every press buys one unit).
  bool buyModesFromStart = true;

  // Taps a producer picture three times a second, reads each note for 3 s,
  // buys one unit a press until the guide shows the buying modes, and leaves
  // the shop and the videos alone.
  static BotHabits Newcomer();
};

struct BotReport {
  std::int64_t frames = 0;
  // Taps the game took (shown, interactable buttons), by the command they run.
  std::map<std::string, std::int64_t> taps;
};

class Bot {
 public:
  explicit Bot(SimGame& game, const BotHabits& habits = {});
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;
  ~Bot();

  // Plays for `frames` frames of 1/60 s; `onStep` (may be empty) runs after
  // every look at the table, so a caller can watch the game as it goes.
  template <typename OnStep>
  void play(std::int64_t frames, OnStep&& onStep);
  void play(std::int64_t frames) {
    play(frames, [] {});
  }

  const BotReport& report() const { return report_; }

 private:
  // Runs up to one step of frames (the last may be shorter) and looks once.
  std::int64_t step(std::int64_t framesLeft);

  struct State;
  SimGame& game_;
  std::unique_ptr<State> state_;
  BotHabits habits_;
  BotReport report_;
};

template <typename OnStep>
void Bot::play(std::int64_t frames, OnStep&& onStep) {
  for (std::int64_t done = 0; done < frames;) {
    done += step(frames - done);
    onStep();
  }
}

// Plays for `frames` frames of 1/60 s with a new bot.
BotReport runBot(SimGame& game, std::int64_t frames);

// "bot: 600 s, 1234 taps (ObjectBehaviour.BuyObject 30, …)"
std::string describe(const BotReport& report);

}  // namespace tt::sim

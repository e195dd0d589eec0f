#pragma once
// A simple greedy player for soak runs and balancing: every half second of
// game time it presses the buttons a player would — the first producer when
// it is idle, the buy buttons it can afford, the OI badges, the biomes it
// can afford, a finished mission's reward, its chest's claim and each step of
// the reveal to the close — and lets the frames run in between.

#include <cstdint>
#include <map>
#include <string>

namespace tt::sim {

class SimGame;

struct BotReport {
  std::int64_t frames = 0;
  // Taps the game took (shown, interactable buttons), by the command they run.
  std::map<std::string, std::int64_t> taps;
};

// Plays for `frames` frames of 1/60 s.
BotReport runBot(SimGame& game, std::int64_t frames);

// "bot: 600 s, 1234 taps (ObjectBehaviour.BuyObject 30, …)"
std::string describe(const BotReport& report);

}  // namespace tt::sim

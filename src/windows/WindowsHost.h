#pragma once
// What the shared windows ask of the rest of the game: a runner for their
// timed steps, and the two tab rules that belong to other subsystems.

#include "platform/Sequence.h"

namespace tt::windows {

class WindowsHost {
 public:
  // Runs a timed step of a window for as long as the game scene lives.
  virtual void RunSequence(Sequence sequence) = 0;
  // The card collection was closed with the other tab windows: its cards go back.
  virtual void CollectionClosed() = 0;
  // Biome tab `tab` (1 … 5) is about to show.
  virtual void BiomeTabSelected(int tab) = 0;

 protected:
  ~WindowsHost() = default;
};

}  // namespace tt::windows

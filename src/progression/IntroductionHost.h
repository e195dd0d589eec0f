#pragma once
// What the guided introduction asks of the rest of the game: its timed steps,
// the mission slots it holds back and brings back, and the level bar its
// reopened steps look at.

#include "platform/Sequence.h"

namespace tt::progression {

class IntroductionHost {
 public:
  // Runs `sequence` as long as the scene lives.
  virtual void RunSequence(Sequence sequence) = 0;
  // Mission slot `slot` (from 0, in panel order) in sight or held back.
  virtual void SetMissionSlotShown(int slot, bool shown) = 0;
  virtual int MissionSlotCount() const = 0;
  // The slot's mission is done.
  virtual bool MissionSlotComplete(int slot) const = 0;
  // The slots held back gather no progress: their counters start again.
  virtual void ClearHiddenMissionProgress() = 0;
  // The level bar's fill, 0 … 1.
  virtual float LevelBarFill() const = 0;

 protected:
  ~IntroductionHost() = default;
};

}  // namespace tt::progression

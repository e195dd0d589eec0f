#pragma once
// The manager operations the comrade components call, handed to each when it
// is built, so that what a comrade component touches shows in its
// construction.

#include <string>

#include "platform/Node.h"

namespace tt::comrades {

class ComradesHost {
 public:
  // Whether the guided introduction runs (its triggers ask this).
  virtual bool IntroductionRuns() const = 0;
  // Shows introduction step `step` after `delay` seconds.
  virtual void OpenNPC(int step, float delay) = 0;
  // Shows the collection and shop buttons the introduction held back.
  virtual void RevealCardsAndShopButtons() = 0;
  // The comrade icons fly from `from` to `to`, then "+count" shows there. The
  // burst runs on the manager, so it outlives a window that closes.
  virtual void FlyComrades(Node& from, Node& to, std::string count) = 0;
  // Reports the lifetime-comrades achievement (the manager reports it once).
  virtual void ComradesAchievementReached() = 0;

 protected:
  ~ComradesHost() = default;
};

}  // namespace tt::comrades

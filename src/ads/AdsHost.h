#pragma once
// What the rewarded videos ask of the rest of the game: the windows they
// open and close, their timed steps, the flying reward icons, and the
// rewards other subsystems pay or count (the shop's free card, a mission
// counter, the producers' bonuses, the comrades achievement).

#include <string>

#include "platform/Node.h"
#include "platform/Sequence.h"

namespace tt::ads {

// The totals a call's video pays into, for the flying icons.
enum class FlyingReward { OI, Comrades };

class AdsHost {
 public:
  virtual void OpenWindow(Node* window) = 0;
  virtual void CloseWindow(Node* window) = 0;
  virtual void CloseAllTabs() = 0;
  // Runs `sequence` as long as the scene lives.
  virtual void RunSequence(Sequence sequence) = 0;
  // Icons fly to the total that `reward` pays into, then "+<amount>" shows there.
  virtual void FlyReward(FlyingReward reward, std::string amount) = 0;
  // Raises the mission counter `nameMission` by `countMission`.
  virtual void isMission(std::string nameMission, std::string countMission) = 0;
  virtual void ComradesAchievementReached() = 0;
  // Every producer recomputes its bonuses (the boost changes them).
  virtual void RecomputeProducerBonuses() = 0;
  // The shop's free card, paid for a video that `pressed` (a card offer's
  // control, or none) asked for.
  virtual void GiveFreeCard(Node* pressed) = 0;

 protected:
  ~AdsHost() = default;
};

}  // namespace tt::ads

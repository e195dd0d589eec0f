#pragma once
// The manager operations the reveal of a claimed chest calls: its timed
// steps run as the manager's own sequences, and it shares the window
// effects and the loot-box window's flags with the other windows.

#include <string>
#include <string_view>

#include "economy/Wallet.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace tt::chests {

class RevealHost {
 public:
  // Runs `sequence` as long as the scene lives.
  virtual void RunSequence(Sequence sequence) = 0;
  // After `seconds`, shows `node` and lets the reward window take taps again.
  virtual Sequence ShowThenTakeTaps(Node* node, float seconds) = 0;
  // After `seconds`, shows `node`.
  virtual Sequence ShowAfter(Node* node, float seconds) = 0;
  // Icons of `currency` fly from `from` to `to`, then "+<amount>" shows there.
  virtual Sequence FlyIcons(economy::Currency currency, Node* from, Node* to, std::string amount) = 0;
  // Sets a flag of the loot-box window ("isGetReward" …).
  virtual void SetLootBoxFlag(std::string_view flag, bool value) = 0;

 protected:
  ~RevealHost() = default;
};

}  // namespace tt::chests

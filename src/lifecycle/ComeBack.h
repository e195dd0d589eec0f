#pragma once
// The come-back reward's owner: after time away the window offers the
// comrade rate times the whole seconds away, with the time-away text and
// what each biome produced meanwhile; the claim pays that amount once, and
// the window then shows it claimed and can be closed.
//
// It holds the window's parts (set by their builder and the look-up at
// creation), the offer and the biomes' output until the window shows it.
// Paying and the effects around the claim are the manager's.

#include <optional>
#include <string>

#include "lifecycle/OfflineSummary.h"
#include "platform/Node.h"

namespace tt::platform {
class Localisation;
}

namespace tt {

class ComeBack {
 public:
  // Time away of this many seconds or less earns nothing (and is not worth a window).
  static constexpr double kMinSecondsAway = 60;

  // --- The window's parts
  Label* piggyMoney = nullptr;          // the amount ("ComeBack_money")
  Label* piggyMoneyTime = nullptr;      // the time-away text ("ComeBack_time")
  Node* button_claim = nullptr;         // the claim button (an image); its second child is the claimed mark
  Node* closeComeBackButton = nullptr;  // shown once the amount is claimed
  OfflineSummaryView offlineSummary;    // the rows of what each biome produced

  // --- The time away
  int workTime = 0;          // whole seconds away, of the last offer
  std::string workCount;     // missed production of the producer credited last
  bool isOpenSuper = false;  // the super-item window was opened at start
  BiomeOutput awayOutput{};  // what each biome produced, for the window
  bool awayFromColdStart = false;  // the output is still to be collected from the producers

  // Offers the comrades earned at `rate` a second for `seconds` away: the
  // amount, the time text and a claim that can be taken. False, with
  // nothing changed, for a minute away or less, or a negative time (a clock
  // set back).
  bool Offer(double seconds, const std::string& rate, const platform::Localisation& texts);
  // Whether an offer waits to be claimed.
  bool Claimable() const { return claimable_; }
  // Takes the offer: the amount shown, to be paid once, and the window shows
  // it claimed. Nothing when no offer waits, so a second claim pays nothing.
  std::optional<std::string> Claim();
  // Fills the summary rows from awayOutput: a row for each biome that
  // produced, named after its first producer's industry, or the line that
  // says none did.
  void ShowOfflineSummary(const platform::Localisation* texts) const;

 private:
  void ShowClaimed(bool claimed) const;

  bool claimable_ = false;
};

}  // namespace tt

#pragma once
// What the shop asks of the rest of the game: the windows it opens and
// closes, its timed steps, the flying reward icons, the chest contents the
// loot-box window and the information panels show, the owed chest the
// loot-box window opens next, the card offers (drawn by their own owner) and
// how many copies a card needs for its next level.

#include <cstdint>
#include <string>

#include "platform/Node.h"
#include "platform/Sequence.h"

namespace tt::shop {

// The totals a purchase pays into, for the flying icons.
enum class ShopTotal { OI, Comrades };

class ShopHost {
 public:
  virtual void OpenWindow(Node* window) = 0;
  virtual void CloseWindow(Node* window) = 0;
  virtual void CloseAllTabs() = 0;
  // Runs `sequence` as long as the scene lives.
  virtual void RunSequence(Sequence sequence) = 0;
  // Icons fly from `from` to the total `total`, then "+<amount>" shows there.
  virtual void FlyToTotal(ShopTotal total, Node& from, std::string amount) = 0;
  // The chest on show (what the loot-box window lists and its claim credits) becomes one of `kind`.
  virtual void ShowChestContents(const std::string& kind) = 0;
  // The chest on show is for sale: its gold claim charges `price`.
  virtual void OfferChestForGold(std::int64_t price) = 0;
  // The super item's contents panel (`weekly`: the weekly special's) shows a chest of `kind`.
  virtual void ShowSuperInfoContents(const std::string& kind, bool weekly) = 0;
  // The next bought chest not claimed yet, in the loot-box window.
  virtual void OpenNextOwedChest() = 0;
  // The card offers are drawn anew when their period ran out.
  virtual void RefreshCardOffers() = 0;
  // The card offers' countdown reads its remaining time again.
  virtual void RecomputeCardOfferCountdown() = 0;
  // Copies `card` needs for its next level, 0 for none.
  virtual int CopiesNeeded(const std::string& card) = 0;

 protected:
  ~ShopHost() = default;
};

}  // namespace tt::shop

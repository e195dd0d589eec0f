#pragma once
// What the card collection asks of the rest of the game: the windows it
// opens and closes, one frame's wait, the guide, the shop when a promotion
// needs more OI than the player has, the producers a card level changes,
// the comrade rates, and which card a shop offer's control shows.

#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Sequence.h"

namespace tt {
class ObjectBehaviour;
}

namespace tt::cards {

// The windows of the cards, which the shared window code opens and closes.
enum class CardWindow {
  Collection,      // "AllCards"
  ProducerCard,    // "CardInfo"
  CollectionCard,  // "CardInfoEpic"
  ShopCard,        // "CardInfoShop"
  PromotionResult  // "Promote_card"
};

class CollectionHost {
 public:
  virtual void OpenWindow(Node* window) = 0;
  virtual void CloseWindow(Node* window) = 0;
  virtual void CloseAllTabs() = 0;
  // The window node of `which`; nullptr before it is built.
  virtual Node* WindowOf(CardWindow which) = 0;
  // Runs `sequence` as long as the scene lives.
  virtual void RunSequence(Sequence sequence) = 0;
  virtual bool IntroductionRuns() const = 0;
  virtual void OpenNPC(int step, float delay) = 0;
  // The shop opens at its OI section, above the card window.
  virtual void ShowMissingOI() = 0;
  // The producers of the table, Card_1 … Card_50 in table order.
  virtual const std::vector<ObjectBehaviour*>& Producers() const = 0;
  // The comrade rates of the five biomes are worked out and shown again.
  virtual void RefreshComradeRates() = 0;
  // The card that the shop offer whose control is `pressed` shows; empty
  // for a control that is no offer's.
  virtual std::string OfferedCard(const Node* pressed) const = 0;

 protected:
  ~CollectionHost() = default;
};

}  // namespace tt::cards

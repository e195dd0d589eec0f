#pragma once
// One collectible card of the collection ("Card_1" … "Card_85"): its
// catalogue record, as the scene builder configures it from the content, and
// the parts of its card view (rarity frame, picture, the found part with
// level, copies and promotable marks, the not-found part and the locked part
// with its rank). The catalogue lists of the manager hold these same records.
//
// Its state lives in the store under the card's name: "Count_<card>"
// (copies) and "<card>_level" (0 = never found).

#include <string>
#include <string_view>
#include <vector>

#include "content/CardsConfig.h"
#include "platform/Component.h"
#include "platform/Node.h"

namespace tt {

namespace cards {
// The word before a card's level ("Level 2"); "Localization.rank" is the player's.
inline constexpr const char* kCardLevelKey = "Localization.card_level";
}  // namespace cards

class CardsOnTable : public Component {
 public:
  // Takes the record's values from the card's content; `config` outlives the scene.
  explicit CardsOnTable(const content::CardConfig& config);
  CardsOnTable(const CardsOnTable&) = delete;
  CardsOnTable& operator=(const CardsOnTable&) = delete;

  // --- The catalogue record
  int maxLvl = 0;                      // informative; the copies list bounds the level
  int fromLevelPlayer = 1;             // player level from which it is drawn and shown as available
  std::vector<int> copiesForLevelUp;   // copies needed at each level (running totals)
  bool isRare = false;
  bool isEpic = false;
  bool isSupreme = false;
  std::string what_update;     // icon of what the card improves
  std::string image_bust;      // picture of the promotion windows
  std::string nameCardParent;  // the group stem it acts on: "Cards_1" … "Cards_5" or "Cards"
  int filterCategory = 0;      // industry 1 … 5 of the industry filter

  // --- The card view
  Image* rarityFrame = nullptr;
  Image* picture = nullptr;
  Node* foundPart = nullptr;
  Label* levelLabel = nullptr;
  Image* copiesFill = nullptr;
  Label* copiesLabel = nullptr;
  Node* promotableMark_1 = nullptr;
  Node* promotableMark_2 = nullptr;
  Image* whatUpdateFound = nullptr;
  Node* notFoundPart = nullptr;
  Image* whatUpdateNotFound = nullptr;
  Node* lockedPart = nullptr;
  Label* rankLabel = nullptr;

  std::string_view typeName() const override { return "CardsOnTable"; }

  const content::CardConfig& config() const { return config_; }
  const std::string& cardName() const { return config_.name; }
  int number() const { return config_.number; }

  // Copies needed at `level`: the entry of the own list, its last entry from
  // the highest level on, 0 for an empty list.
  int NeedAt(int level) const;
  // Below the highest level with at least the copies that level needs.
  bool Promotable(int copies, int level) const;
  // The level label's colour when the card is not promotable; the rarity
  // test order is epic, rare, supreme.
  Colour RarityColour() const;
  // The rarity frame's picture; empty for a common card.
  std::string_view RarityFrame() const;

  // The start-up view: the locked part's rank, the picture, both
  // what-it-improves icons and, for a non-common card, its frame.
  void SetUpOnTable(std::string_view rankWord);
  // Shows exactly the parts asked for.
  void ShowParts(bool found, bool notFound, bool locked);
  // The found part for `copies` at `level`: rank text, copies fill and label,
  // promotable marks and the level label's colour.
  void FillFound(int copies, int level, std::string_view levelWord);

 private:
  const content::CardConfig& config_;
};

}  // namespace tt

#pragma once
// The parts of the card windows that the card operations fill: the window of
// a producer's card (opened from the producer on the table), the window of a
// card opened from the collection (and its twin for a card offered in the
// shop), the promotion's result window and the window that says OI is short.
// The scene builders (cards/CardsView.cpp, cards/PromotionView.cpp) set them.

#include <array>

#include "platform/Node.h"

namespace tt {
class CardsOnTable;
class ObjectBehaviour;
}

namespace tt::cards {

// The tint of a card not found yet, in its window and on its producer.
inline constexpr Colour kNotFoundGrey{0.35f, 0.35f, 0.35f, 1};

// What the information windows show of a card: picture, level, copies,
// effect line and the promotion row, or the notice that the card is at its
// highest level.
struct CardWindowParts {
  CardsOnTable* shown = nullptr;  // the card the window shows now
  Image* picture = nullptr;
  Label* title = nullptr;      // "<card>_name"
  Label* whatDo = nullptr;     // "<card>_whatdo"
  Label* level = nullptr;
  Image* copiesFill = nullptr;
  Label* copies = nullptr;     // "<copies>/<needed>"
  Label* value = nullptr;      // the current effect
  Node* valueMark = nullptr;
  Label* nextValue = nullptr;  // the effect after one more level
  Node* nextValueMark = nullptr;
  Node* promoteButton = nullptr;  // none in the window of a shop offer
  Label* promoteCost = nullptr;
  Node* highestNotice = nullptr;  // says the card cannot go higher
};

// One stat line of a producer: its caption and the producer's text.
struct StatLine {
  Label* caption = nullptr;
  Label* value = nullptr;
};

struct ProducerCardWindow {
  CardWindowParts card;
  ObjectBehaviour* producer = nullptr;  // the producer whose card it shows
  Label* producerName = nullptr;  // the producer's localised name
  Label* produces = nullptr;      // "<card>_produces"
  Label* industry = nullptr;      // "<card>_descriptionIndustry"
  // Pictures copied from the producer view: its product, the next product,
  // the resource it pays with and its card picture.
  Image* product = nullptr;
  Image* nextProduct = nullptr;
  Image* resource = nullptr;
  Image* cardMarker = nullptr;
  Node* costPrevious = nullptr;  // the row of the lower-unit price (hidden for "0")
  Label* costPreviousValue = nullptr;
  Image* costPreviousPicture = nullptr;
  Label* costPotato = nullptr;
  Image* costPotatoPicture = nullptr;
  Label* costComrades = nullptr;
  Image* costComradesPicture = nullptr;
  // power, discount, speed, chance, bonus
  std::array<StatLine, 5> stats{};
};

// The card's parts on a producer of the table (besides its marker): the
// effect its found card gives, and the button of a card not found yet.
struct ProducerCardParts {
  Label* effect = nullptr;
  Node* notFound = nullptr;
};

struct CollectionCardWindow {
  CardWindowParts card;
  Image* rarityFrame = nullptr;
  Label* rarity = nullptr;  // "COMMON", "RARE", "EPIC", "SUPREME"
  Image* whatUpdate = nullptr;
  Image* bust = nullptr;      // the current effect's picture
  Image* nextBust = nullptr;  // the next effect's picture
  Node* until = nullptr;      // the copies row
  Node* effect = nullptr;     // the effect row
  Label* unlock = nullptr;    // a locked card only: the rank that unlocks it
};

// The promotion's result: the card, its name, what it improves and the
// effect before and after.
struct PromotionResultWindow {
  Image* picture = nullptr;
  Label* name = nullptr;
  Image* icon = nullptr;
  Label* caption = nullptr;  // by the icon: "Localization.speed" …
  Label* value = nullptr;
  Label* nextValue = nullptr;
};

}  // namespace tt::cards

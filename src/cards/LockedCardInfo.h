#pragma once
// The collection card window for a card the player's rank cannot draw yet:
// the card greyed, its name, rarity and what it does, and the rank that
// unlocks it in place of the copies, effect and promotion rows.

#include "cards/CardWindows.h"
#include "platform/Localisation.h"

namespace tt {
class CardsOnTable;
}

namespace tt::cards {

void ShowLockedCard(CollectionCardWindow& window, const CardsOnTable& card, const platform::Localisation* words);

// Puts back what a locked card's window hid (the level, the copies and the effect)
// and hides the unlock line; the usual fill then sets them.
void ShowFoundCardRows(CollectionCardWindow& window);

}  // namespace tt::cards

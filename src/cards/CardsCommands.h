#pragma once
// The registry entries of the cards: the collection and card-window commands
// of the manager, the card-level operations other parts and the console
// call, and the readable fields of a card view.

#include "platform/Commands.h"

namespace tt::cards {

void RegisterCommands(Commands& commands);

}  // namespace tt::cards

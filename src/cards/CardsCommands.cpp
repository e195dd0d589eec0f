/*
 * Registers a card view's level and copies labels, read as their nodes or null while unset, and
 * its required player level, read as a copied value.
 */
#include "cards/CardsCommands.h"

namespace tt::cards {

void RegisterCardViewFields(Commands& commands) {
  using C = CardsOnTable;
  commands.addField<C>("CardsOnTable.levelLabel", [](C& c) -> Node* { return c.levelLabel ? &c.levelLabel->node() : nullptr; });
  commands.addField<C>("CardsOnTable.copiesLabel",
                       [](C& c) -> Node* { return c.copiesLabel ? &c.copiesLabel->node() : nullptr; });
  commands.addField<C>("CardsOnTable.fromLevelPlayer", [](C& c) { return c.fromLevelPlayer; });
}

}  // namespace tt::cards

#pragma once
// The registry entries of the cards: the collection and card-window commands
// under the names the scene and the scripts use ("GamesManager.OpenAllCards"
// …), bound to the collection that the front component `Front` holds as
// `owner`; the card-level operations other parts and the console call; and
// the readable fields of the collection and of a card view.

#include <string>

#include "cards/CardCollection.h"
#include "cards/CardsOnTable.h"
#include "platform/Commands.h"

namespace tt::cards {

// The readable fields of a card view.
void RegisterCardViewFields(Commands& commands);

template <class Front>
void RegisterCommands(Commands& commands, CardCollection Front::*owner) {
  using C = CardCollection;
  // User commands: the collection, its filters, the card windows.
  commands.add("GamesManager.OpenAllCards", owner, &C::OpenAllCards);
  commands.add("GamesManager.CloseAllCards", owner, &C::CloseAllCards);
  commands.add("GamesManager.SetUpRarity", owner, &C::SetUpRarity);
  commands.add("GamesManager.SetUpIndustry", owner, &C::SetUpIndustry);
  commands.add("GamesManager.OpenCardInfo", owner, &C::OpenCardInfo);
  commands.add("GamesManager.OpenNotFoundCardInfo", owner, &C::OpenNotFoundCardInfo);
  commands.add("GamesManager.OpenCardInfoFromTable", owner, &C::OpenCardInfoFromTable);
  commands.add("GamesManager.CloseCardInfo", owner, &C::CloseCardInfo);
  commands.add("GamesManager.CloseCardInfoEpic", owner, &C::CloseCardInfoEpic);
  // Promotion, its result and the window of a card offered in the shop.
  commands.add("GamesManager.PromoteCard", owner, &C::PromoteCard);
  commands.add("GamesManager.PromoteEpicCard", owner, &C::PromoteEpicCard);
  commands.add("GamesManager.ClosePromoteCard", owner, &C::ClosePromoteCard);
  commands.add("GamesManager.CheckBuyingCard", owner, &C::CheckBuyingCard);
  commands.add("GamesManager.CloseInfoShop", owner, &C::CloseInfoShop);
  // Operations other parts of the game call, for the console and tests.
  commands.add("GamesManager.SetUpCardsInCollection", owner, &C::SetUpCardsInCollection);
  commands.add("GamesManager.SetUpOnlyCard", owner, &C::SetUpOnlyCard);
  commands.add("GamesManager.ValueBonus", owner, &C::ValueBonus);
  commands.add("GamesManager.OpenPromoteCard", owner, &C::OpenPromoteCard);
  commands.add("GamesManager.UpdatePromoteShop", owner, &C::UpdatePromoteShop);
  commands.addField<Front>("GamesManager.countCards", [owner](Front& f) -> Node* {
    const C& c = f.*owner;
    return c.countCards ? &c.countCards->node() : nullptr;
  });
  commands.addField<Front>("GamesManager.nameCard", [owner](Front& f) {
    const C& c = f.*owner;
    return c.Current() ? c.Current()->cardName() : std::string();
  });
  RegisterCardViewFields(commands);
}

}  // namespace tt::cards

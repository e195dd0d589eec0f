#include "cards/CardsCommands.h"

#include "cards/CardsOnTable.h"
#include "lifecycle/GamesManager.h"

namespace tt::cards {

void RegisterCommands(Commands& commands) {
  using M = GamesManager;
  // User commands: the collection, its filters, the card windows.
  commands.add("GamesManager.OpenAllCards", &M::OpenAllCards);
  commands.add("GamesManager.CloseAllCards", &M::CloseAllCards);
  commands.add("GamesManager.SetUpRarity", &M::SetUpRarity);
  commands.add("GamesManager.SetUpIndustry", &M::SetUpIndustry);
  commands.add("GamesManager.OpenCardInfo", &M::OpenCardInfo);
  commands.add("GamesManager.OpenNotFoundCardInfo", &M::OpenNotFoundCardInfo);
  commands.add("GamesManager.OpenCardInfoFromTable", &M::OpenCardInfoFromTable);
  commands.add("GamesManager.CloseCardInfo", &M::CloseCardInfo);
  commands.add("GamesManager.CloseCardInfoEpic", &M::CloseCardInfoEpic);
  // Promotion, its result and the window of a card offered in the shop.
  commands.add("GamesManager.PromoteCard", &M::PromoteCard);
  commands.add("GamesManager.PromoteEpicCard", &M::PromoteEpicCard);
  commands.add("GamesManager.ClosePromoteCard", &M::ClosePromoteCard);
  commands.add("GamesManager.CheckBuyingCard", &M::CheckBuyingCard);
  commands.add("GamesManager.CloseInfoShop", &M::CloseInfoShop);
  // Operations other parts of the game call, for the console and tests.
  commands.add("GamesManager.SetUpCardsInCollection", &M::SetUpCardsInCollection);
  commands.add("GamesManager.SetUpOnlyCard", &M::SetUpOnlyCard);
  commands.add("GamesManager.ValueBonus", &M::ValueBonus);
  commands.add("GamesManager.OpenPromoteCard", &M::OpenPromoteCard);
  commands.add("GamesManager.UpdatePromoteShop", &M::UpdatePromoteShop);
  commands.addField<M>("GamesManager.countCards",
                       [](M& m) -> Node* { return m.countCards ? &m.countCards->node() : nullptr; });
  commands.addField<M>("GamesManager.nameCard",
                       [](M& m) { return m.cardInfo ? m.cardInfo->cardName() : std::string(); });

  using C = CardsOnTable;
  commands.addField<C>("CardsOnTable.levelLabel", [](C& c) -> Node* { return c.levelLabel ? &c.levelLabel->node() : nullptr; });
  commands.addField<C>("CardsOnTable.copiesLabel",
                       [](C& c) -> Node* { return c.copiesLabel ? &c.copiesLabel->node() : nullptr; });
  commands.addField<C>("CardsOnTable.fromLevelPlayer", [](C& c) { return c.fromLevelPlayer; });
}

}  // namespace tt::cards

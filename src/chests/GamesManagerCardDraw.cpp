// The manager's chest draw: one rarity's cards split into up to three groups,
// each handed to a drawable card of the catalogue, shown in the reward list,
// marked on the producer for common cards, and the first level applied to a
// card found for the first time.

#include <optional>
#include <string>

#include "cards/CardsOnTable.h"
#include "chests/CardDraw.h"
#include "chests/ChestCatalogue.h"
#include "lifecycle/GamesManager.h"
#include "platform/Services.h"
#include "presentation/ScaleOnEnabled.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;
using content::Rarity;

void GamesManager::CardsIntoGroup(int allCards, std::string rarityCards) {
  chestOpening.NotePick(0);
  const std::optional<Rarity> rarity = chests::RarityOfName(rarityCards);
  if (!rarity || allCards == 0) return;
  state::Store& store = *services().store;
  const int level = store.getInt(keys::kLevelPlayer, 1);
  const auto drawable = DrawableOf(*rarity, level);
  // The guided introduction hands every common card to the first producer's
  // card, the one it explains next.
  const bool firstOnly = *rarity == Rarity::Common && IntroductionRuns();
  const std::vector<chests::CardPick> picks =
      chests::DrawRarity(drawable, *rarity, allCards, firstOnly, *services().random);

  for (const chests::CardPick& pick : picks) {
    chestOpening.NotePick(pick.index);
    const content::CardConfig& card = *pick.card;
    const std::string countKey = keys::cardCount(card.name);
    const int copies = store.getInt(countKey) + pick.copies;
    store.setInt(countKey, copies);
    ShowCardEntry(card, *rarity, pick.copies, copies);
    if (*rarity == Rarity::Common && static_cast<std::size_t>(pick.index) < allObjects.size()) {
      // Position i of the drawable common list is producer i.
      if (ObjectBehaviour* producer = allObjects[static_cast<std::size_t>(pick.index)]) {
        if (Node* marker = producer->bonusCardImage) {
          marker->setActive(true);
          if (Image* picture = marker->image()) picture->setPicture(producer->producerName());
        }
      }
    }
    if (store.getInt(keys::level(card.name)) == 0) SetUpOnlyCard(card.name);
  }
}

void GamesManager::ShowCardEntry(const content::CardConfig& card, Rarity rarity, int copies, int copiesHeld) {
  const CardsOnTable* record = FindCard(card.name);
  const int needed = record ? record->NeedAt(services().store->getInt(keys::level(card.name))) : 0;
  chestOpening.QueueCard(card, rarity, copies, copiesHeld, needed);
}

}  // namespace tt

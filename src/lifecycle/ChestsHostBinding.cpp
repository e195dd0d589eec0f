// The manager's side of the chests' owners: the card collection they draw
// from and add copies to, and what a bought card sets off in the shop and
// on the table.

#include "cards/CardsOnTable.h"
#include "chests/ChestCatalogue.h"
#include "lifecycle/GamesManager.h"
#include "platform/Services.h"
#include "production/ObjectBehaviour.h"
#include "progression/BiomeGate.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

std::vector<const content::CardConfig*> GamesManager::DrawableOf(content::Rarity rarity, int level) const {
  return chests::Eligible(cardCollection.Catalogue(rarity), level);
}

const content::CardConfig* GamesManager::CatalogueCard(std::string_view card) const {
  const CardsOnTable* record = FindCard(card);
  return record ? &record->config() : nullptr;
}

void GamesManager::FirstLevelOfCard(const std::string& card) { SetUpOnlyCard(card); }

void GamesManager::ProducersCheckCards() {
  for (ObjectBehaviour* producer : allObjects)
    if (producer) producer->IsCard();
}

void GamesManager::OpenProducerOfCard(const std::string& card) {
  state::Store& store = *services().store;
  for (ObjectBehaviour* producer : allObjects) {
    if (!producer || producer->producerName() != card) continue;
    store.setString(keys::isOpen(card), state::kYes);
    store.setString(keys::isAuto(card), state::kYes);
    // The producer opens now, not only at the next start; in a biome not yet
    // bought it waits for the biome (the card and its level count already).
    if (progression::BiomeIsOpen(store, producer->biome())) progression::ShowOpenProducer(*producer);
  }
}

void GamesManager::ShowBoughtCard(const std::string& card, const std::string& countText, const Image* stripe) {
  shopOwner.ShowCardReward(card, countText, stripe);
}

void GamesManager::OfferUnaffordable(bool gold) { shopOwner.ShowMissingCurrency(gold); }

void GamesManager::GiveFreeCard(Node* pressed) { cardOffers.GiveFreeCard(pressed); }

}  // namespace tt

// The manager's side of the chests' owners: the card collection they draw
// from and add copies to, what a bought card sets off in the shop and on
// the table, and what a claim asks of the shop's owed chests, the
// producers, the mission slots, the collection and the introduction.

#include "cards/CardsOnTable.h"
#include "chests/ChestCatalogue.h"
#include "lifecycle/GamesManager.h"
#include "missions/MissionBehaviour.h"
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

void GamesManager::MarkCardOnProducer(std::size_t producer) {
  if (producer >= allObjects.size() || !allObjects[producer]) return;
  ObjectBehaviour& owner = *allObjects[producer];
  if (Node* marker = owner.bonusCardImage) {
    marker->setActive(true);
    if (Image* picture = marker->image()) picture->setPicture(owner.producerName());
  }
}

void GamesManager::ShowComradesButtons() {
  for (Node* element : introduction.botton_bot_comrades)
    if (element) element->setActive(true);
}

void GamesManager::ShowMissionSlots() {
  for (MissionBehaviour* slot : missionBoard.slots)
    if (slot) slot->node().setScale({1, 1, 1});
}

void GamesManager::ClaimOwedChest(const std::string& kind) { shopOwner.owed().Claim(kind); }

int GamesManager::OwedChestCount() { return shopOwner.owed().Count(); }

void GamesManager::RefreshOpenCollection() {
  if (windows.allCardsParent && windows.allCardsParent->scale().x == 1) {
    ReturnCollectionCards();
    SetUpCardsInCollection();
  }
}

void GamesManager::CreateBuyingSuper() {
  // Shown closed like the shop's free chest, on the carrier slot.
  const std::string kind = shopOwner.owed().Next();
  if (kind.empty()) return;
  OpenBoughtChest(kind, "Localization.FreeCapsule");
  shopOwner.owed().Showing(true);
  CloseWindow(windows.superItem);
}

}  // namespace tt

// The manager's side of the chests' owners: the card collection they draw
// from and add copies to, what a bought card sets off in the shop and on
// the table, and what a claim asks of the shop's owed chests, the
// producers, the mission slots, the collection and the introduction.

#include <utility>

#include "cards/CardsOnTable.h"
#include "chests/ChestCatalogue.h"
#include "lifecycle/CardOffersHostBinding.h"
#include "lifecycle/CatalogueHostBinding.h"
#include "lifecycle/ClaimHostBinding.h"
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

std::vector<const content::CardConfig*> CatalogueHostBinding::DrawableOf(content::Rarity rarity, int level) const {
  return chests::Eligible(game_.cardCollection.Catalogue(rarity), level);
}

const content::CardConfig* CatalogueHostBinding::CatalogueCard(std::string_view card) const {
  const CardsOnTable* record = game_.FindCard(card);
  return record ? &record->config() : nullptr;
}

int CatalogueHostBinding::CopiesNeeded(const std::string& card) {
  const CardsOnTable* record = game_.FindCard(card);
  return record ? record->NeedAt(game_.services().store->getInt(keys::level(card))) : 0;
}

void CatalogueHostBinding::FirstLevelOfCard(const std::string& card) { game_.SetUpOnlyCard(card); }

void CatalogueHostBinding::ProducersCheckCards() {
  for (ObjectBehaviour* producer : game_.allObjects)
    if (producer) producer->IsCard();
}

void CardOffersHostBinding::isMission(std::string nameMission, std::string countMission) {
  game_.isMission(std::move(nameMission), std::move(countMission));
}

void CardOffersHostBinding::OpenProducerOfCard(const std::string& card) {
  state::Store& store = *game_.services().store;
  for (ObjectBehaviour* producer : game_.allObjects) {
    if (!producer || producer->producerName() != card) continue;
    store.setString(keys::isOpen(card), state::kYes);
    store.setString(keys::isAuto(card), state::kYes);
    // The producer opens now, not only at the next start; in a biome not yet
    // bought it waits for the biome (the card and its level count already).
    if (progression::BiomeIsOpen(store, producer->biome())) progression::ShowOpenProducer(*producer);
  }
}

void CardOffersHostBinding::ShowBoughtCard(const std::string& card, const std::string& countText, const Image* stripe) {
  game_.shopOwner.ShowCardReward(card, countText, stripe);
}

void CardOffersHostBinding::OfferUnaffordable(bool gold) { game_.shopOwner.ShowMissingCurrency(gold); }

void ClaimHostBinding::OpenWindow(Node* window) { game_.OpenWindow(window); }
void ClaimHostBinding::CloseWindow(Node* window) { game_.CloseWindow(window); }
void ClaimHostBinding::RunSequence(Sequence sequence) { game_.RunSequence(std::move(sequence)); }
void ClaimHostBinding::ClickSound() { game_.PlayClick(); }
bool ClaimHostBinding::IntroductionRuns() const { return game_.IntroductionRuns(); }
void ClaimHostBinding::OpenNPC(int step, float delay) { game_.OpenNPC(step, delay); }
bool ClaimHostBinding::RankUpWaiting() const { return game_.rank.IndicatorShown(); }
int ClaimHostBinding::StepsDoneThisLevel() const { return game_.rank.curStepLevel(); }
void ClaimHostBinding::RankUpAfterLevelChest() { game_.rank.RankUpReset(); }
void ClaimHostBinding::OpenNextOwedChest() { game_.CreateBuyingSuper(); }

void ClaimHostBinding::MarkCardOnProducer(std::size_t producer) {
  const std::vector<ObjectBehaviour*>& producers = game_.allObjects;
  if (producer >= producers.size() || !producers[producer]) return;
  ObjectBehaviour& owner = *producers[producer];
  if (Node* marker = owner.bonusCardImage) {
    marker->setActive(true);
    if (Image* picture = marker->image()) picture->setPicture(owner.producerName());
  }
}

void ClaimHostBinding::ShowComradesButtons() {
  for (Node* element : game_.introduction.botton_bot_comrades)
    if (element) element->setActive(true);
}

void ClaimHostBinding::ShowMissionSlots() {
  for (MissionBehaviour* slot : game_.missionBoard.slots)
    if (slot) slot->node().setScale({1, 1, 1});
}

void ClaimHostBinding::ClaimOwedChest(const std::string& kind) { game_.shopOwner.owed().Claim(kind); }

int ClaimHostBinding::OwedChestCount() { return game_.shopOwner.owed().Count(); }

void ClaimHostBinding::RefreshOpenCollection() {
  const windows::Windows& windows = game_.windows;
  if (windows.allCardsParent && windows.allCardsParent->scale().x == 1) {
    game_.ReturnCollectionCards();
    game_.SetUpCardsInCollection();
  }
}

void GamesManager::CreateBuyingSuper() {
  // Shown closed like the shop's free chest, on the carrier slot.
  const std::string kind = shopOwner.owed().Next();
  if (kind.empty()) return;
  shopOwner.OpenBoughtChest(kind, "Localization.FreeCapsule");
  shopOwner.owed().Showing(true);
  CloseWindow(windows.superItem);
}

}  // namespace tt

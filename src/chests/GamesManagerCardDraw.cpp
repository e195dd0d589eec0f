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
  isFirstRndRarity = false;
  rndRarity = 0;
  const std::optional<Rarity> rarity = chests::RarityOfName(rarityCards);
  if (!rarity || allCards == 0) return;
  state::Store& store = *services().store;
  const int level = store.getInt(keys::kLevelPlayer, 1);
  const auto drawable = chests::Eligible(chests::CatalogueOf(*this, *rarity), level);
  // The guided introduction hands every common card to the first producer's
  // card, the one it explains next.
  const bool firstOnly = *rarity == Rarity::Common && IntroductionRuns();
  const std::vector<chests::CardPick> picks =
      chests::DrawRarity(drawable, *rarity, allCards, firstOnly, *services().random);
  inGroupCards = {0, 0, 0};
  for (std::size_t g = 0; g < picks.size() && g < inGroupCards.size(); ++g) inGroupCards[g] = picks[g].copies;

  for (const chests::CardPick& pick : picks) {
    isFirstRndRarity = true;
    rndRarity = pick.index;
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
  // The first card entry not shown yet; with every entry shown the card is
  // credited without one.
  chests::RewardEntry* entry = nullptr;
  for (std::size_t i = chests::kFirstCardEntry; i < rewardParts.all_rewards.size(); ++i) {
    chests::RewardEntry& candidate = rewardParts.all_rewards[i];
    if (candidate.node && !candidate.node->activeSelf()) {
      entry = &candidate;
      break;
    }
  }
  if (!entry) return;
  entry->node->setActive(true);
  all_rewards_temp.push_back(entry);
  if (entry->effect) time_activate_button_close_all_reward = entry->effect->timeDelay;
  const std::string_view stripe = chests::StripePicture(rarity);
  if (entry->stripe) {
    entry->stripe->setEnabled(!stripe.empty());
    if (!stripe.empty()) entry->stripe->setPicture(std::string(stripe));
  }
  if (entry->picture) entry->picture->setPicture(card.name);
  if (entry->count) entry->count->setText("x" + std::to_string(copies));
  const CardsOnTable* record = FindCard(card.name);
  const int needed = record ? record->NeedAt(services().store->getInt(keys::level(card.name))) : 0;
  if (entry->progress) entry->progress->setText(std::to_string(copiesHeld) + "/" + std::to_string(needed));
  if (entry->fill) entry->fill->setFill(needed > 0 ? static_cast<float>(copiesHeld) / static_cast<float>(needed) : 1);
}

}  // namespace tt

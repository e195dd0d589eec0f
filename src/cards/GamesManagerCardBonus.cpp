// The manager's card-level operations: BonusFromCards (charge, level, the
// bonus keys and the refresh of what reads them), ValueBonus (the effect
// texts of the card windows), SetUpOnlyCard (one named card's level), and
// the card-related texts and parts of the producers on the table.

#include <algorithm>
#include <limits>
#include <utility>

#include "cards/CardBonusKeys.h"
#include "cards/CardBonusMath.h"
#include "cards/CardsOnTable.h"
#include "lifecycle/GamesManager.h"
#include "platform/Services.h"
#include "numbers/ForConvertNumbers.h"
#include "production/ObjectBehaviour.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

namespace keys = state::keys;

namespace {

// The entry of a level list, 0 past its end (content gives every level a
// card can reach an entry; a missing one charges nothing rather than crash).
int EntryAt(const std::vector<int>& list, int level) {
  return level >= 0 && static_cast<std::size_t>(level) < list.size() ? list[static_cast<std::size_t>(level)] : 0;
}

int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

CardsOnTable* GamesManager::FindCard(std::string_view name) const {
  for (const auto* list : {&cards_common, &cards_rare, &cards_epic, &cards_supreme}) {
    for (CardsOnTable* card : *list) {
      if (card != nullptr && card->cardName() == name) return card;
    }
  }
  return nullptr;
}

void GamesManager::SetUpOnlyCard(std::string _name) {
  CardsOnTable* card = FindCard(_name);
  if (card == nullptr) return;
  cardInfo = card;
  BonusFromCards(*card);
}

void GamesManager::BonusFromCards(CardsOnTable& card) {
  if (card.cardName().empty()) return;
  const std::string& nameCard = card.cardName();
  const std::string& nameCardParent = card.nameCardParent;
  const int numberCard = card.number();
  state::Store& store = *services().store;
  const std::string levelKey = keys::level(nameCard);
  const int level = store.getInt(levelKey);

  // The charge comes from the shared list for every card, and the spent
  // counter counts what was charged. A first copy is charged without a
  // balance test.
  const int charged = EntryAt(crystalForLevelUp, level);
  wallet.Add(economy::Currency::OI, -charged);
  store.setInt(keys::kOI, ClampToInt(wallet.Balance(economy::Currency::OI)));
  store.setString(keys::kAllOIAllCountMinus,
                  ForConvertNumbers::FormatMoney(std::to_string(charged),
                                                 store.viewString(keys::kAllOIAllCountMinus, "0")));
  store.setString(keys::kCardsAllCountMinus,
                  ForConvertNumbers::FormatMoney("1", store.viewString(keys::kCardsAllCountMinus, "0")));
  store.setInt(levelKey, level + 1);

  switch (cards::WriteCardLevel(store, card.config().effect, nameCard, nameCardParent, level + 1)) {
    case cards::Refresh::OwnProducer:
      if (numberCard >= 1 && static_cast<std::size_t>(numberCard) <= allObjects.size()) {
        if (ObjectBehaviour* producer = allObjects[static_cast<std::size_t>(numberCard - 1)]) {
          producer->isAuto = true;
          producer->SetUpAllBonuses();
          producer->IsCard();
        }
      }
      break;
    case cards::Refresh::AllProducers:
      for (ObjectBehaviour* producer : allObjects) {
        if (producer) producer->SetUpAllBonuses();
      }
      break;
    case cards::Refresh::GroupProducers:
      for (ObjectBehaviour* producer : allObjects) {
        if (producer && producer->groupName() == nameCardParent) producer->SetUpAllBonuses();
      }
      break;
    case cards::Refresh::Comrades:
      for (int biome = 0; biome < content::kBiomeCount; ++biome) comradesOwner.ShowGainAndRate(biome);
      break;
    case cards::Refresh::Nothing:
      break;
  }
  RefreshProducerCards();
}

std::string GamesManager::ValueBonus(int nextLevel) {
  return cardInfo == nullptr ? std::string() : ValueBonusOf(*cardInfo, nextLevel);
}

std::string GamesManager::ValueBonusOf(const CardsOnTable& card, int nextLevel) const {
  const state::Store& store = *services().store;
  const int level = store.getInt(keys::level(card.cardName()));
  return cards::EffectText(store, card.config().effect, card.nameCardParent, level, nextLevel);
}

void GamesManager::RefreshProducerCards() {
  const state::Store& store = *services().store;
  for (std::size_t i = 0; i < allObjects.size(); ++i) {
    ObjectBehaviour* producer = allObjects[i];
    if (!producer) continue;
    cards::ProducerCardTexts texts = cards::ProducerTexts(store, producer->groupName());
    producer->discount = std::move(texts.discount);
    producer->chance = std::move(texts.chance);
    producer->bonus = std::move(texts.bonus);

    if (i >= producerCards.size()) continue;
    const int level = store.getInt(producer->keys().level);
    cards::ProducerCardParts& parts = producerCards[i];
    if (parts.notFound) parts.notFound->setActive(level == 0);
    if (parts.effect) parts.effect->setText(level > 0 ? producer->speed : std::string());
  }
}

}  // namespace tt

// What one card level does: BonusFromCards (charge, level, the bonus keys
// and the refresh of what reads them), ValueBonus (the effect texts of the
// card windows), SetUpOnlyCard (one named card's level), and the
// card-related texts and parts of the producers on the table.

#include "cards/CardCollection.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "cards/CardBonusKeys.h"
#include "cards/CardBonusMath.h"
#include "cards/CardsOnTable.h"
#include "economy/Wallet.h"
#include "platform/Services.h"
#include "numbers/ForConvertNumbers.h"
#include "production/ObjectBehaviour.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::cards {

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

ObjectBehaviour* CardCollection::ProducerAt(int number) const {
  if (host_ == nullptr) return nullptr;
  const std::vector<ObjectBehaviour*>& producers = host_->Producers();
  return number >= 1 && static_cast<std::size_t>(number) <= producers.size()
             ? producers[static_cast<std::size_t>(number - 1)]
             : nullptr;
}

void CardCollection::OpenBonuses() {
  if (host_ == nullptr) return;
  state::Store& store = *services_->store;
  std::vector<CardBonuses::Producer> ids;
  for (ObjectBehaviour* producer : host_->Producers()) {
    if (producer == nullptr) {
      ids.emplace_back();
      continue;
    }
    ids.push_back({producer->producerName(), producer->groupName()});
    // A group's bonus chance starts at 1%, for a new game and a save without one.
    if (store.getFloat(producer->keys().groupChanse) == 0) store.setFloat(producer->keys().groupChanse, 1);
  }
  bonuses_ = CardBonuses::Read(store, ids);
  HandBonuses();
}

void CardCollection::HandBonuses() {
  if (host_ == nullptr) return;
  const std::vector<ObjectBehaviour*>& producers = host_->Producers();
  for (std::size_t i = 0; i < producers.size(); ++i)
    if (producers[i]) producers[i]->UseCardBonus(bonuses_.For(i));
}

int CardCollection::Level(std::string_view card) const { return services_->store->getInt(keys::level(card)); }

void CardCollection::SetUpOnlyCard(std::string _name) {
  CardsOnTable* card = FindCard(_name);
  if (card == nullptr) return;
  cardInfo = card;
  BonusFromCards(*card);
}

void CardCollection::BonusFromCards(CardsOnTable& card) {
  if (card.cardName().empty()) return;
  // The charge comes from the shared list for every card. A first copy is
  // charged without a balance test.
  const int charged = EntryAt(crystalForLevelUp, Level(card.cardName()));
  wallet_->Add(economy::Currency::OI, -charged);
  ApplyLevel(card, charged);
}

void CardCollection::ApplyLevel(CardsOnTable& card, int charged) {
  if (card.cardName().empty()) return;
  const std::string& nameCard = card.cardName();
  const std::string& nameCardParent = card.nameCardParent;
  state::Store& store = *services_->store;
  const std::string levelKey = keys::level(nameCard);
  const int level = store.getInt(levelKey);

  store.setInt(keys::kOI, ClampToInt(wallet_->Balance(economy::Currency::OI)));
  // The spent counter counts what was charged.
  store.setString(keys::kAllOIAllCountMinus,
                  ForConvertNumbers::FormatMoney(std::to_string(charged),
                                                 store.viewString(keys::kAllOIAllCountMinus, "0")));
  store.setString(keys::kCardsAllCountMinus,
                  ForConvertNumbers::FormatMoney("1", store.viewString(keys::kCardsAllCountMinus, "0")));
  store.setInt(levelKey, level + 1);

  const Refresh refresh = WriteCardLevel(store, card.config().effect, nameCard, nameCardParent, level + 1, &bonuses_);
  HandBonuses();
  switch (refresh) {
    case Refresh::OwnProducer:
      if (ObjectBehaviour* producer = ProducerAt(card.number())) {
        producer->isAuto = true;
        producer->SetUpAllBonuses();
        producer->IsCard();
      }
      break;
    case Refresh::AllProducers:
      for (ObjectBehaviour* producer : host_->Producers()) {
        if (producer) producer->SetUpAllBonuses();
      }
      break;
    case Refresh::GroupProducers:
      for (ObjectBehaviour* producer : host_->Producers()) {
        if (producer && producer->groupName() == nameCardParent) producer->SetUpAllBonuses();
      }
      break;
    case Refresh::Comrades:
      host_->RefreshComradeRates();
      break;
    case Refresh::Nothing:
      break;
  }
  RefreshProducerCards();
}

std::string CardCollection::ValueBonus(int nextLevel) {
  return cardInfo == nullptr ? std::string() : ValueBonusOf(*cardInfo, nextLevel);
}

std::string CardCollection::ValueBonusOf(const CardsOnTable& card, int nextLevel) const {
  const state::Store& store = *services_->store;
  return EffectText(store, card.config().effect, card.nameCardParent, Level(card.cardName()), nextLevel);
}

void CardCollection::RefreshProducerCards() {
  if (host_ == nullptr) return;
  const state::Store& store = *services_->store;
  const std::vector<ObjectBehaviour*>& producers = host_->Producers();
  for (std::size_t i = 0; i < producers.size(); ++i) {
    ObjectBehaviour* producer = producers[i];
    if (!producer) continue;
    ProducerCardTexts texts = ProducerTexts(producer->cardBonus());
    producer->discount = std::move(texts.discount);
    producer->chance = std::move(texts.chance);
    producer->bonus = std::move(texts.bonus);

    if (i >= producerCards.size()) continue;
    const int level = store.getInt(producer->keys().level);
    ProducerCardParts& parts = producerCards[i];
    if (parts.notFound) parts.notFound->setActive(level == 0);
    if (parts.effect) parts.effect->setText(level > 0 ? producer->speed : std::string());
  }
}

}  // namespace tt::cards

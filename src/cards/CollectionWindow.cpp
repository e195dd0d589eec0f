// The collection window with its two orders, the rebuild from the saved
// copies, the card views' start-up set-up and the catalogue look-up. Found
// cards go to open_cards_on_table, available ones not found yet to
// not_open_cards_on_table; locked cards stay in all_cards_on_table, which is
// also where closing the window puts every card back.

#include "cards/CardCollection.h"

#include <algorithm>
#include <array>

#include "cards/CardsOnTable.h"
#include "content/CardsConfig.h"
#include "platform/Localisation.h"
#include "platform/Services.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt::cards {

namespace keys = state::keys;

namespace {

void MoveInto(CardsOnTable& card, Node& parent) {
  card.node().setParent(&parent, false);
  card.node().setScale({1, 1, 1});
}

// Every current child of `from` back into `to`.
void MoveChildren(Node& from, Node& to) {
  std::vector<Node*> children;
  children.reserve(from.childCount());
  for (const auto& child : from.children()) children.push_back(child.get());
  for (Node* child : children) child->setParent(&to, false);
}

void ShowAsListed(CardsOnTable& card, bool open, bool notFound) {
  if (open && card.foundPart) card.foundPart->setActive(true);
  if (notFound && card.notFoundPart) card.notFoundPart->setActive(true);
  if (card.lockedPart) card.lockedPart->setActive(false);
}

bool ByNumber(const CardsOnTable* a, const CardsOnTable* b) { return a->number() < b->number(); }

}  // namespace

void CardCollection::Bind(CollectionHost& host, economy::Wallet& wallet, const platform::Services& services) {
  host_ = &host;
  wallet_ = &wallet;
  services_ = &services;
}

void CardCollection::UseTables(const content::CardsConfig& cards) {
  copiesForLevelUp = cards.copiesForLevelUp;
  crystalForLevelUp = cards.crystalForLevelUp;
}

std::vector<CardsOnTable*>& CardCollection::Catalogue(content::Rarity rarity) {
  switch (rarity) {
    case content::Rarity::Rare: return cards_rare;
    case content::Rarity::Epic: return cards_epic;
    case content::Rarity::Supreme: return cards_supreme;
    case content::Rarity::Common: break;
  }
  return cards_common;
}

const std::vector<CardsOnTable*>& CardCollection::Catalogue(content::Rarity rarity) const {
  return const_cast<CardCollection&>(*this).Catalogue(rarity);
}

CardsOnTable* CardCollection::FindCard(std::string_view name) const {
  for (const auto* list : {&cards_common, &cards_rare, &cards_epic, &cards_supreme}) {
    for (CardsOnTable* card : *list) {
      if (card != nullptr && card->cardName() == name) return card;
    }
  }
  return nullptr;
}

Node* CardCollection::Window(CardWindow which) const { return host_ ? host_->WindowOf(which) : nullptr; }

void CardCollection::OpenAllCards() {
  host_->CloseAllTabs();
  SetUpCardsInCollection();
  if (filterIndustry) filterIndustry->setActive(false);
  if (filterRarity) filterRarity->setActive(true);
  host_->OpenWindow(Window(CardWindow::Collection));
  host_->RunSequence(SetUpSizeCanvas());
}

Sequence CardCollection::SetUpSizeCanvas() {
  co_await nextFrame();
  Node* list = open_cards_on_table && open_cards_on_table->parent() ? open_cards_on_table->parent()->parent() : nullptr;
  if (!list || !list->scroll()) co_return;
  // The player may have scrolled the list by finger since it was last put
  // at the top, so the position is sent again even when it reads 0.
  list->scroll()->setAnchoredPosition({0, 1});
  list->scroll()->setAnchoredPosition({0, 0});
}

void CardCollection::CloseAllCards() {
  host_->CloseWindow(Window(CardWindow::Collection));
  ReturnCollectionCards();
}

void CardCollection::ReturnCollectionCards() {
  if (close_cards_on_table) {
    for (auto* list : {&list_open, &list_not_open}) {
      for (CardsOnTable* card : *list) card->node().setParent(close_cards_on_table, false);
    }
  }
  list_open.clear();
  list_not_open.clear();
}

void CardCollection::SetUpRarity() {
  RarityFilter(list_open, open_cards_on_table, true, false);
  RarityFilter(list_not_open, not_open_cards_on_table, false, true);
  if (filterRarity) filterRarity->setActive(true);
  if (filterIndustry) filterIndustry->setActive(false);
}

void CardCollection::SetUpIndustry() {
  IndustryFilter(list_open, open_cards_on_table, true, false);
  IndustryFilter(list_not_open, not_open_cards_on_table, false, true);
  if (filterIndustry) filterIndustry->setActive(true);
  if (filterRarity) filterRarity->setActive(false);
}

void CardCollection::SetUpCardsInCollection() {
  if (!all_cards_on_table || !open_cards_on_table || !not_open_cards_on_table) return;
  const state::Store& store = *services_->store;
  const int playerLevel = store.getInt(keys::kLevelPlayer, 1);
  // A rebuild while the window is open (after a chest) would otherwise miss
  // every card the last showing moved out of all_cards_on_table.
  ReturnCollectionCards();
  for (const auto& child : all_cards_on_table->children()) {
    CardsOnTable* card = child->getComponent<CardsOnTable>();
    if (!card || playerLevel < card->fromLevelPlayer) continue;
    (store.getInt(keys::cardCount(card->cardName())) < 1 ? list_not_open : list_open).push_back(card);
  }

  // A card's step is its level; "Rank" is the player's alone.
  const std::string level = services_->localisation ? services_->localisation->text(cards::kCardLevelKey) : "Level";
  for (CardsOnTable* card : list_open) {
    MoveInto(*card, *open_cards_on_table);
    card->ShowParts(true, false, false);
    card->FillFound(store.getInt(keys::cardCount(card->cardName())), store.getInt(keys::level(card->cardName())), level);
  }
  for (CardsOnTable* card : list_not_open) {
    MoveInto(*card, *not_open_cards_on_table);
    card->ShowParts(false, true, false);
  }
  RarityFilter(list_open, open_cards_on_table, true, false);
  RarityFilter(list_not_open, not_open_cards_on_table, false, true);
  if (countCards) countCards->setText(std::to_string(list_open.size()) + "/" + std::to_string(content::kCardCount));
}

void CardCollection::RarityFilter(std::vector<CardsOnTable*> list_temp, Node* _parent, bool open, bool not_found) {
  if (!_parent || !all_cards_on_table) return;
  MoveChildren(*_parent, *all_cards_on_table);
  std::stable_sort(list_temp.begin(), list_temp.end(), ByNumber);
  for (CardsOnTable* card : list_temp) {
    MoveInto(*card, *_parent);
    ShowAsListed(*card, open, not_found);
  }
}

void CardCollection::IndustryFilter(std::vector<CardsOnTable*> list_temp, Node* _parent, bool open, bool not_found) {
  if (!_parent || !all_cards_on_table) return;
  const std::array<std::vector<CardsOnTable*>*, 5> lists{&industryFilter_1, &industryFilter_2, &industryFilter_3,
                                                          &industryFilter_4, &industryFilter_5};
  for (auto* list : lists) list->clear();
  MoveChildren(*_parent, *all_cards_on_table);
  std::stable_sort(list_temp.begin(), list_temp.end(), ByNumber);
  for (CardsOnTable* card : list_temp) {
    // A card of no industry stays with the others in all_cards_on_table.
    if (card->filterCategory >= 1 && card->filterCategory <= static_cast<int>(lists.size()))
      lists[static_cast<std::size_t>(card->filterCategory - 1)]->push_back(card);
  }
  for (auto* list : lists) {
    for (CardsOnTable* card : *list) {
      MoveInto(*card, *_parent);
      ShowAsListed(*card, open, not_found);
    }
  }
}

void CardCollection::SetUpCardsOnTable() {
  if (all_cards_on_table) {
    const std::string rank = services_->localisation ? services_->localisation->text("Localization.rank") : "Rank";
    for (const auto& child : all_cards_on_table->children()) {
      if (CardsOnTable* card = child->getComponent<CardsOnTable>()) card->SetUpOnTable(rank);
    }
  }
  RefreshProducerCards();
}

void CardCollection::ShowComradeMarks() {
  for (std::size_t i = 0; i < all_marks.size(); ++i) {
    Node* mark = all_marks[i];
    if (!mark) continue;
    mark->setActive(false);
    // A mark is shown again where its card is shown and so is the card's indicator.
    Node* card = i < for_open_marks.size() ? for_open_marks[i] : nullptr;
    Node* indicator = card ? card->child(0) : nullptr;
    if (card && card->shown() && indicator && indicator->shown()) mark->setActive(true);
  }
}

}  // namespace tt::cards

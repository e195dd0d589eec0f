// The manager's collection operations: the collection window with its two
// filters, the rebuild from the saved copies, and the card views' start-up
// set-up. Found cards go to open_cards_on_table, available ones not found
// yet to not_open_cards_on_table; locked cards stay in all_cards_on_table,
// which is also where closing the window puts every card back.

#include <algorithm>
#include <array>

#include "cards/CardsOnTable.h"
#include "content/CardsConfig.h"
#include "lifecycle/GamesManager.h"
#include "platform/Services.h"
#include "platform/Localisation.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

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

void GamesManager::OpenAllCards() {
  CloseAllTabs();
  SetUpCardsInCollection();
  if (filterIndustry) filterIndustry->setActive(false);
  if (filterRarity) filterRarity->setActive(true);
  OpenWindow(allCardsParent);
  StartCoroutine(SetUpSizeCanvas());
}

Sequence GamesManager::SetUpSizeCanvas() {
  co_await nextFrame();
  Node* list = open_cards_on_table && open_cards_on_table->parent() ? open_cards_on_table->parent()->parent() : nullptr;
  if (!list || !list->scroll()) co_return;
  // The player may have scrolled the list by finger since it was last put
  // at the top, so the position is sent again even when it reads 0.
  list->scroll()->setAnchoredPosition({0, 1});
  list->scroll()->setAnchoredPosition({0, 0});
}

void GamesManager::CloseAllCards() {
  CloseWindow(allCardsParent);
  ReturnCollectionCards();
}

void GamesManager::ReturnCollectionCards() {
  if (close_cards_on_table) {
    for (auto* list : {&list_open, &list_not_open}) {
      for (CardsOnTable* card : *list) card->node().setParent(close_cards_on_table, false);
    }
  }
  list_open.clear();
  list_not_open.clear();
}

void GamesManager::SetUpRarity() {
  RarityFilter(list_open, open_cards_on_table, true, false);
  RarityFilter(list_not_open, not_open_cards_on_table, false, true);
  if (filterRarity) filterRarity->setActive(true);
  if (filterIndustry) filterIndustry->setActive(false);
}

void GamesManager::SetUpIndustry() {
  IndustryFilter(list_open, open_cards_on_table, true, false);
  IndustryFilter(list_not_open, not_open_cards_on_table, false, true);
  if (filterIndustry) filterIndustry->setActive(true);
  if (filterRarity) filterRarity->setActive(false);
}

void GamesManager::SetUpCardsInCollection() {
  if (!all_cards_on_table || !open_cards_on_table || !not_open_cards_on_table) return;
  const state::Store& store = *services().store;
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
  const std::string level = services().localisation ? services().localisation->text(cards::kCardLevelKey) : "Level";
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

void GamesManager::RarityFilter(std::vector<CardsOnTable*> list_temp, Node* _parent, bool open, bool not_found) {
  if (!_parent || !all_cards_on_table) return;
  MoveChildren(*_parent, *all_cards_on_table);
  std::stable_sort(list_temp.begin(), list_temp.end(), ByNumber);
  for (CardsOnTable* card : list_temp) {
    MoveInto(*card, *_parent);
    ShowAsListed(*card, open, not_found);
  }
}

void GamesManager::IndustryFilter(std::vector<CardsOnTable*> list_temp, Node* _parent, bool open, bool not_found) {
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

void GamesManager::SetUpCardsOnTable() {
  if (all_cards_on_table) {
    const std::string rank = services().localisation ? services().localisation->text("Localization.rank") : "Rank";
    for (const auto& child : all_cards_on_table->children()) {
      if (CardsOnTable* card = child->getComponent<CardsOnTable>()) card->SetUpOnTable(rank);
    }
  }
  RefreshProducerCards();
}

}  // namespace tt

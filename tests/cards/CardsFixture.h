#pragma once
// The whole game (GameHarness) seen from the cards: the collection's
// containers and card views, the catalogue records, and the saved copies and
// levels written before the game scene loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardsOnTable.h"
#include "lifecycle/GamesManager.h"
#include "production/ObjectBehaviour.h"
#include "state/Keys.h"
#include "support/GameHarness.h"

namespace tt::testing {

class CardsTest : public ::testing::Test {
 protected:
  GameHarness game{GameHarness::Options{.start = false}};

  CardsTest() {
    store().setString(state::keys::kLearnEnd, "yes");
    store().setFloat(state::keys::kSound, 1);
  }

  state::Store& store() { return game.store(); }
  GamesManager& manager() { return game.manager(); }
  // Loads the game scene and runs its first frames (the start-up closes the
  // windows a frame later).
  void load() {
    game.start();
    game.frames(2);
  }

  // Saved copies and level of a card, for the next load (or at once).
  void give(std::string_view card, int copies, int level) {
    store().setInt(state::keys::cardCount(card), copies);
    store().setInt(state::keys::level(card), level);
  }
  void playerLevel(int level) { store().setInt(state::keys::kLevelPlayer, level); }

  CardsOnTable& card(int number) {
    CardsOnTable* found = manager().FindCard("Card_" + std::to_string(number));
    if (!found) throw std::runtime_error("no card " + std::to_string(number));
    return *found;
  }
  ObjectBehaviour& producer(int n) { return *manager().allObjects.at(static_cast<std::size_t>(n - 1)); }

  // The card numbers a container holds, in child order.
  static std::vector<int> numbersIn(const Node* container) {
    std::vector<int> numbers;
    for (const auto& child : container->children()) {
      if (const CardsOnTable* c = child->getComponent<CardsOnTable>()) numbers.push_back(c->number());
    }
    return numbers;
  }
  std::vector<int> open() { return numbersIn(manager().cardCollection.open_cards_on_table); }
  std::vector<int> notOpen() { return numbersIn(manager().cardCollection.not_open_cards_on_table); }
  std::vector<int> locked() { return numbersIn(manager().cardCollection.all_cards_on_table); }

  CommandResult tap(Node& node) { return game.scene().tap(node); }
  CommandResult tap(std::string_view path) { return game.tap(path); }
};

}  // namespace tt::testing

#pragma once
// The biomes' owner: buying biomes 2 … 5, each at its content price in the
// potato of the biome before ("Biom_<k>" keys, "<producer>_isOpen" of its
// first producer), and its buy button kept in the affordable or unaffordable
// state, or gone once the biome is bought.

#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Sequence.h"
#include "progression/BiomesHost.h"

namespace tt::content {
struct Content;
}
namespace tt::economy {
class Wallet;
}
namespace tt::state {
class Store;
}

namespace tt::progression {

class Biomes {
 public:
  // What it works with, all outliving it: the operations of the rest of the
  // game, the content (the biome prices and the producers), the wallet that
  // pays, the store and the biome resource labels (entry k - 1 for biome k)
  // the buttons are checked against.
  void Bind(BiomesHost& host, const content::Content& content, economy::Wallet& wallet, state::Store& store,
            const std::vector<Label*>& potato);

  // Buy buttons of biomes 2 … 5 (entry i: biome i + 2), set by their builder.
  std::vector<Node*> buttonNewBiom;

  // The biome of the tab on show, bought when its price is covered;
  // `pressed` is the pressed button's price label. A press on tab 1, or one
  // the resource no longer covers, only clicks.
  void BuyNewBiom(Node* pressed);
  // Every 0.1 s, each button follows its biome and the resource that pays.
  Sequence CheckButtonsBiom();
  // One button's step of that check (index: biome index + 2).
  void RefreshBiomButton(int index);
  // At start-up: the buttons of the biomes bought before go.
  void HideBoughtButtons();

 private:
  BiomesHost* host_ = nullptr;
  const content::Content* content_ = nullptr;
  economy::Wallet* wallet_ = nullptr;
  state::Store* store_ = nullptr;
  const std::vector<Label*>* potato_ = nullptr;
};

}  // namespace tt::progression

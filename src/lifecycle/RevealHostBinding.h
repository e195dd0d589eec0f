#pragma once
// What a chest's reveal asks of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/RevealHostBinding.cpp).

#include <string>
#include <string_view>

#include "chests/RevealHost.h"

namespace tt {

class GamesManager;

class RevealHostBinding final : public chests::RevealHost {
 public:
  explicit RevealHostBinding(GamesManager& game) : game_(game) {}

  void RunSequence(Sequence sequence) override;
  Sequence ShowThenTakeTaps(Node* node, float seconds) override;
  Sequence ShowAfter(Node* node, float seconds) override;
  Sequence FlyIcons(economy::Currency currency, Node* from, Node* to, std::string amount) override;
  void SetLootBoxFlag(std::string_view flag, bool value) override;

 private:
  GamesManager& game_;
};

}  // namespace tt

#pragma once
// What the card collection asks of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/CollectionHostBinding.cpp).

#include <string>
#include <vector>

#include "cards/CollectionHost.h"

namespace tt {

class GamesManager;

class CollectionHostBinding final : public cards::CollectionHost {
 public:
  explicit CollectionHostBinding(GamesManager& game) : game_(game) {}

  void OpenWindow(Node* window) override;
  void CloseWindow(Node* window) override;
  void CloseAllTabs() override;
  Node* WindowOf(cards::CardWindow which) override;
  void RunSequence(Sequence sequence) override;
  bool IntroductionRuns() const override;
  void OpenNPC(int step, float delay) override;
  void ShowMissingOI() override;
  const std::vector<ObjectBehaviour*>& Producers() const override;
  void RefreshComradeRates() override;
  std::string OfferedCard(const Node* pressed) const override;

 private:
  GamesManager& game_;
};

}  // namespace tt

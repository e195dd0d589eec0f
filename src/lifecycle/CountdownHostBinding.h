#pragma once
// What the countdowns ask of the rest of the game when one ends, answered
// from the manager's parts (the body is in lifecycle/AdsHostBinding.cpp).

#include "chests/StackTime.h"

namespace tt {

class GamesManager;

class CountdownHostBinding final : public chests::CountdownHost {
 public:
  explicit CountdownHostBinding(GamesManager& game) : game_(game) {}

  void RecomputeProducerBonuses() override;

 private:
  GamesManager& game_;
};

}  // namespace tt

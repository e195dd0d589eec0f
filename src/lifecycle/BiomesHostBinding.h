#pragma once
// What buying a biome asks of the rest of the game, answered from the
// manager's parts (the bodies are in lifecycle/BiomesHostBinding.cpp).

#include "progression/BiomesHost.h"

namespace tt {

class GamesManager;

class BiomesHostBinding final : public progression::BiomesHost {
 public:
  explicit BiomesHostBinding(GamesManager& game) : game_(game) {}

  void PlayClick() override;
  bool BiomeOnTable(int biome) const override;
  void ShowFirstProducer(int biome) override;
  void BiomeBought(int biome) override;

 private:
  GamesManager& game_;
};

}  // namespace tt

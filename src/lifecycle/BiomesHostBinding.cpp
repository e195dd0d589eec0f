// The manager's side of buying a biome (progression::Biomes): the biome's
// first producer on the table, the producers waiting for it and the comrades.

#include "content/Content.h"
#include "lifecycle/BiomesHostBinding.h"
#include "lifecycle/GamesManager.h"
#include "production/ObjectBehaviour.h"
#include "progression/BiomeGate.h"

namespace tt {

namespace {
ObjectBehaviour* FirstProducer(const std::vector<ObjectBehaviour*>& producers, int biome) {
  const std::size_t first = static_cast<std::size_t>(content::FirstProducerIndex(biome));
  return first < producers.size() ? producers[first] : nullptr;
}
}  // namespace

void BiomesHostBinding::PlayClick() { game_.PlayClick(); }

bool BiomesHostBinding::BiomeOnTable(int biome) const {
  const std::vector<Label*>& potato = game_.potato;
  const std::size_t resource = static_cast<std::size_t>(biome - 2);  // the biome before's
  return FirstProducer(game_.allObjects, biome) != nullptr && resource < potato.size() && potato[resource] != nullptr;
}

void BiomesHostBinding::ShowFirstProducer(int biome) {
  ObjectBehaviour& opened = *FirstProducer(game_.allObjects, biome);
  opened.node().setActive(true);
  if (opened.countObj) opened.SetCount("1");
}

void BiomesHostBinding::BiomeBought(int biome) {
  progression::ShowWaitingProducers(game_.allObjects, biome, *game_.services().store);
  game_.comradesOwner.BiomeBought(biome);
}

}  // namespace tt

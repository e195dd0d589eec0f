/*
 * Answers whether a biome is open and brings producers onto the table. ShowWaitingProducers picks
 * the biome's producers whose stored open flag is set and hands them to ShowOpenProducer; it does
 * not check the biome itself, so call it only once that is bought.
 */
#include "progression/BiomeGate.h"

#include "content/Content.h"
#include "platform/Node.h"
#include "production/ObjectBehaviour.h"
#include "state/Flags.h"
#include "state/Keys.h"

namespace tt::progression {

namespace keys = state::keys;

bool BiomeIsOpen(const state::Store& store, int biome) {
  // Biomes below the first bought one have no purchase flag to read: 1 is open, while 0 and
  // negative numbers are not.
  if (biome < content::kFirstBoughtBiome) return biome == 1;
  return biome <= content::kBiomeCount && state::isSet(store.viewString(keys::openBiom(biome)));
}

void ShowOpenProducer(ObjectBehaviour& producer) {
  if (Node* cover = producer.lockedCover()) cover->setActive(false);
  if (producer.openPart) producer.openPart->setActive(true);
  producer.node().setActive(true);
}

void ShowWaitingProducers(std::span<ObjectBehaviour* const> producers, int biome, const state::Store& store) {
  for (ObjectBehaviour* producer : producers) {
    if (producer && producer->biome() == biome && state::isSet(store.viewString(keys::isOpen(producer->producerName()))))
      ShowOpenProducer(*producer);
  }
}

}  // namespace tt::progression

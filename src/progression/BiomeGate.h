#pragma once
// A producer is on the table only once its biome is: biome 1 from the first
// start, biomes 2 … 5 once bought. A card can unlock a producer of a biome
// not yet bought ("<producer>_isOpen"); the producer then waits and comes
// onto the table with its biome, so no card skips the biome's price.

#include <span>

#include "state/Store.h"

namespace tt {
class ObjectBehaviour;
}

namespace tt::progression {

bool BiomeIsOpen(const state::Store& store, int biome);

// The producer's open view on the table, its locked cover gone.
void ShowOpenProducer(ObjectBehaviour& producer);

// When biome `biome` is bought: every producer of it that a card unlocked
// meanwhile comes onto the table.
void ShowWaitingProducers(std::span<ObjectBehaviour* const> producers, int biome, const state::Store& store);

}  // namespace tt::progression

/*
 * Looks up producers and biomes in the loaded lists. Biomes are matched by their own number, not
 * by position, because the list starts at biome 2; biome 1 therefore throws.
 */
#include "content/Content.h"

#include <stdexcept>

#include "content/NumberedEntries.h"

namespace tt::content {

const ProducerConfig& Content::Producer(int number) const { return NumberedEntry(producers, number, "producer"); }

const ProducerConfig* Content::FindProducer(std::string_view name) const { return EntryNamed(producers, name); }

const BiomeConfig& Content::Biome(int biome) const {
  for (const BiomeConfig& entry : biomes)
    if (entry.biome == biome) return entry;
  throw std::out_of_range("no biome " + std::to_string(biome) + " to buy");
}

}  // namespace tt::content

#include "content/Content.h"

#include <optional>
#include <stdexcept>

#include "state/IntegerText.h"

namespace tt::content {

const ProducerConfig& Content::Producer(int number) const {
  if (number < 1 || number > static_cast<int>(producers.size()))
    throw std::out_of_range("no producer number " + std::to_string(number));
  return producers[static_cast<std::size_t>(number - 1)];
}

const ProducerConfig* Content::FindProducer(std::string_view name) const {
  constexpr std::string_view prefix = "Card_";
  if (!name.starts_with(prefix)) return nullptr;
  const std::string_view digits = name.substr(prefix.size());
  const std::optional<int> read = state::ReadInteger(digits);
  if (!read) return nullptr;
  const int number = *read;
  if (number < 1 || number > static_cast<int>(producers.size())) return nullptr;
  const ProducerConfig& producer = producers[static_cast<std::size_t>(number - 1)];
  return producer.name == name ? &producer : nullptr;  // "Card_07" is no producer
}

const BiomeConfig& Content::Biome(int biome) const {
  for (const BiomeConfig& entry : biomes)
    if (entry.biome == biome) return entry;
  throw std::out_of_range("no biome " + std::to_string(biome) + " to buy");
}

}  // namespace tt::content

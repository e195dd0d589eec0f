// data/biomes.json: {"comment": …, "biomes": [ {"biome": 2, "price": "100T"}, … up to 5 ]}.

#include <vector>

#include "content/ContentError.h"
#include "content/ContentReaders.h"
#include "content/JsonEntry.h"

namespace tt::content {

// A list that is returned holds biomes 2 … 5 once each in rising order, so entry i is biome i + 2.
// Anything else in the file is an error, not something to repair or skip.
std::vector<BiomeConfig> ReadBiomes(std::string_view text, const std::string& file) {
  using nlohmann::json;
  const json document = ParseContentJson(text, file);
  const JsonEntry top(document, file, "", {"comment", "biomes"});
  const json& list = top.Require("biomes");
  if (!list.is_array()) top.Fail("biomes", "not a list: " + Quoted(list));
  const auto label = [](int biome) { return "biome " + std::to_string(biome); };

  // Biome 1 is open from the start; biomes 2 … 5 are bought, listed in order.
  std::vector<BiomeConfig> biomes;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The entry is read first under its position, because its biome number is not known yet. Once
    // the number is checked it is read again under that number, so later messages, such as one
    // about the price, name the biome.
    const JsonEntry numbered(list[i], file, "entry " + std::to_string(i + 1), {"biome", "price"});
    const int biome = numbered.Whole("biome");
    if (biome < kFirstBoughtBiome || biome > kBiomeCount)
      numbered.Fail("biome", "not a biome that is bought (2 … 5): " + std::to_string(biome));
    const JsonEntry entry(list[i], file, label(biome), {"biome", "price"});
    for (const BiomeConfig& earlier : biomes)
      if (earlier.biome == biome) entry.Fail("biome", "listed twice");
    biomes.push_back({biome, entry.SuffixNumber("price")});
  }
  // Gaps are looked for before order: a list of 2, 3, 5 is reported as biome 4 missing, not as an
  // entry out of place.
  for (int biome = kFirstBoughtBiome; biome <= kBiomeCount; ++biome) {
    bool found = false;
    for (const BiomeConfig& entry : biomes) found = found || entry.biome == biome;
    if (!found) throw ContentError(file, label(biome), "", "missing");
  }
  // For 3, 2, 4, 5 this stops at entry 1, which must be biome 2.
  for (std::size_t i = 0; i < biomes.size(); ++i)
    if (biomes[i].biome != static_cast<int>(i) + kFirstBoughtBiome)
      throw ContentError(file, label(biomes[i].biome), "biome",
                         "out of order: entry " + std::to_string(i + 1) + " must be " + label(static_cast<int>(i) + kFirstBoughtBiome));
  return biomes;
}

}  // namespace tt::content

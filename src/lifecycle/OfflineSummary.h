#pragma once
// What each biome produced while the game was away, shown in the come-back
// window under the time away: one row per biome that made potato, or a line
// saying that none works on its own yet.

#include <array>
#include <string>

#include "content/Content.h"
#include "platform/Node.h"

namespace tt {

// Potato made by each biome while away ("" or "0" for nothing), biome 1 first.
using BiomeOutput = std::array<std::string, content::kBiomeCount>;

struct OfflineSummaryView {
  std::array<Node*, content::kBiomeCount> rows{};      // shown for a biome that produced
  std::array<Label*, content::kBiomeCount> names{};    // the biome's name
  std::array<Label*, content::kBiomeCount> amounts{};  // "+<potato>"
  Node* none = nullptr;                                // shown when no biome produced
};

// Whether an output text is something produced (not empty, not zero).
bool ProducedSomething(const std::string& amount);

}  // namespace tt

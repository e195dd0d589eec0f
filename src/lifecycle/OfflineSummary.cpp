// The come-back window's account of what the biomes produced while away.

#include "lifecycle/OfflineSummary.h"

#include "lifecycle/GamesManager.h"
#include "numbers/ForConvertNumbers.h"
#include "production/ObjectBehaviour.h"

namespace tt {

bool ProducedSomething(const std::string& amount) {
  // A sum with zero keeps the other operand: only a positive total reads as
  // more than "0".
  return !amount.empty() && amount[0] != '-' && ForConvertNumbers::FormatMoney(amount, "0") != "0";
}

void GamesManager::CollectColdStartOutput() {
  // Each producer credited its own whole missed cycles at its start.
  comeBackOwner.awayOutput = {};
  for (int biome = 1; biome <= content::kBiomeCount; ++biome) {
    const auto first = static_cast<std::size_t>(content::FirstProducerIndex(biome));
    if (first < allObjects.size() && allObjects[first]) {
      comeBackOwner.awayOutput[biome - 1] = allObjects[first]->missedOutput;
    }
  }
}

}  // namespace tt

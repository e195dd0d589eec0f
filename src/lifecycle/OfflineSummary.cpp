// The come-back window's account of what the biomes produced while away.

#include "lifecycle/OfflineSummary.h"

#include "lifecycle/GamesManager.h"
#include "numbers/ForConvertNumbers.h"
#include "platform/Localisation.h"
#include "platform/Scene.h"
#include "production/ObjectBehaviour.h"

namespace tt {

bool ProducedSomething(const std::string& amount) {
  // A sum with zero keeps the other operand: only a positive total reads as
  // more than "0".
  return !amount.empty() && amount[0] != '-' && ForConvertNumbers::FormatMoney(amount, "0") != "0";
}

void GamesManager::CollectColdStartOutput() {
  // Each producer credited its own whole missed cycles at its start.
  awayOutput_ = {};
  for (int biome = 1; biome <= content::kBiomeCount; ++biome) {
    const auto first = static_cast<std::size_t>(content::FirstProducerIndex(biome));
    if (first < allObjects.size() && allObjects[first]) awayOutput_[biome - 1] = allObjects[first]->missedOutput;
  }
}

void GamesManager::ShowOfflineSummary() {
  const Localisation* texts = services().localisation;
  bool any = false;
  for (int biome = 1; biome <= content::kBiomeCount; ++biome) {
    const std::size_t i = static_cast<std::size_t>(biome - 1);
    const bool produced = ProducedSomething(awayOutput_[i]);
    any = any || produced;
    if (Node* row = offlineSummary.rows[i]) row->setActive(produced);
    if (!produced) continue;
    // A biome is named after its first producer's industry.
    const std::string nameKey = "Card_" + std::to_string(content::FirstProducerIndex(biome) + 1) + "_descriptionIndustry";
    if (Label* name = offlineSummary.names[i]) name->setText(texts ? texts->text(nameKey) : nameKey);
    if (Label* amount = offlineSummary.amounts[i]) amount->setText("+" + awayOutput_[i]);
  }
  if (offlineSummary.none) offlineSummary.none->setActive(!any);
}

}  // namespace tt

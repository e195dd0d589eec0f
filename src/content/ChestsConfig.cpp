/*
 * Answers queries on the loaded chest records: it flattens them into per-kind tables, finds a
 * record by name, and scales base amounts by player level. The tables keep the order of the chest
 * list, so a position matches a kind only while that list runs from chest_1 upwards. The lookups
 * hand out pointers into the vectors held here, valid until those vectors change. Scaling picks
 * its factors by the chest's number, not its name.
 */
#include "content/ChestsConfig.h"

#include <cmath>

namespace tt::content {
namespace {

// start + step × (level − 1), computed as the game does: (start + step × level) − step.
float LevelFactor(float start, float step, int level) {
  // Each step is rounded to float on its own; folding them into step × (level − 1) can change the
  // last bit and tip a card count that lands near a half.
  const float scaled = step * static_cast<float>(level);
  const float sum = start + scaled;
  return sum - step;
}

}  // namespace

std::vector<int> ChestsConfig::CardsFromChest() const {
  std::vector<int> table;
  for (const ChestConfig& chest : chests)
    if (chest.number <= 7) table.push_back(chest.cards);
  return table;
}

std::vector<int> ChestsConfig::MinOiFromChest() const {
  std::vector<int> table;
  for (const ChestConfig& chest : chests)
    if (chest.hasOI) table.push_back(chest.minOI);
  return table;
}

std::vector<int> ChestsConfig::MaxOiFromChest() const {
  std::vector<int> table;
  for (const ChestConfig& chest : chests)
    if (chest.hasOI) table.push_back(chest.maxOI);
  return table;
}

std::vector<int> ChestsConfig::MinGoldFromChest() const {
  std::vector<int> table;
  for (const ChestConfig& chest : chests) table.push_back(chest.minGold);
  return table;
}

std::vector<int> ChestsConfig::MaxGoldFromChest() const {
  std::vector<int> table;
  for (const ChestConfig& chest : chests) table.push_back(chest.maxGold);
  return table;
}

const ChestConfig* ChestsConfig::Find(std::string_view kind) const {
  for (const ChestConfig& chest : chests)
    if (chest.kind == kind) return &chest;
  return nullptr;
}

const ChestConfig* ChestsConfig::LevelChestAfter(std::string_view after) const {
  for (const LevelChestConfig& level : levelChests)
    if (level.after == after) return &level.chest;
  return nullptr;
}

int ChestsConfig::CardsAt(const ChestConfig& chest, int level) const {
  const ChestFactors& f = factors;
  float factor = 0;
  if (chest.number <= 3) factor = LevelFactor(f.startCards_rare, f.stepRewardCards_rare, level);
  else if (chest.number <= 6) factor = LevelFactor(f.startCards_epic, f.stepRewardCards_epic, level);
  else factor = LevelFactor(f.startCards_supreme, f.stepRewardCards_supreme, level);
  // chest_8 is read with zero cards, so its base comes from chest_7: a base of 10 at the default
  // level 1 factor of 1.6 gives 16.
  int base = chest.cards;
  if (chest.number == 8)
    for (const ChestConfig& other : chests)
      if (other.number == 7) base = other.cards;
  // Rounded to the nearest, halves to even (the default rounding mode).
  return static_cast<int>(std::nearbyint(static_cast<float>(base) * factor));
}

float ChestsConfig::OIFactorAt(const ChestConfig& chest, int level) const {
  return chest.number <= 3 ? LevelFactor(factors.startOI_rare, factors.stepRewardOI_rare, level)
                           : LevelFactor(factors.startOI_epic, factors.stepRewardOI_epic, level);
}

float ChestsConfig::GoldFactorAt(int level) const {
  return LevelFactor(factors.startCrystal, factors.stepRewardCrystal, level);
}

}  // namespace tt::content

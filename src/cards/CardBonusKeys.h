#pragma once
// What one card level writes into the saved bonus keys, and the effect texts
// of the card windows, read from the same keys. The producers are handed the
// same values (cards/CardBonuses.h); the comrade rate reads the keys; the
// caller refreshes whatever the returned Refresh names.

#include <string>
#include <string_view>

#include "content/CardsConfig.h"
#include "production/CardBonus.h"

namespace tt::state {
class Store;
}

namespace tt::cards {

// Who reads what a level wrote and must work it out again now. Discount,
// bonus and chance are read when used, so their levels need no refresh.
enum class Refresh {
  Nothing,
  OwnProducer,     // the producer the card belongs to: auto mode, power and speed
  AllProducers,    // power of every producer
  GroupProducers,  // power of the producers of the card's group
  Comrades,        // the comrade rates of the five biomes
};

class CardBonuses;

// Writes the bonus keys of the level the card `card` (effect `effect`, group
// stem `group`) has just reached, `newLevel`, and the same values into
// `held` (none: the keys alone). A comrades card changes the keys alone:
// the comrade rates read them.
Refresh WriteCardLevel(state::Store& store, content::CardEffect effect, std::string_view card,
                       std::string_view group, int newLevel, CardBonuses* held = nullptr);

// The effect text of a card at `level` (nextLevel 0) or one level on
// (nextLevel 1): "x4", "7.25%", "x1K" …; empty for a card without an effect.
std::string EffectText(const state::Store& store, content::CardEffect effect, std::string_view group, int level,
                       int nextLevel);

// "x" and a whole-number factor in the suffix form ("x10", "x1K").
std::string FactorText(long long factor);

// What a producer of `group` shows of the card bonuses, and what the save
// writes as its display texts: the group's and the all-producers' discounts
// multiplied ("x10"), their chances and their bonuses added ("6%", "x3").
struct ProducerCardTexts {
  std::string discount, chance, bonus;
};
ProducerCardTexts ProducerTexts(const production::CardBonus& bonus);

}  // namespace tt::cards

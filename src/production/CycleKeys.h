#pragma once
// The shared stored keys the production cycle reads on every delivery, kept
// as remembering keys so the cycle does not hash their texts.

#include <string>

#include "state/Keys.h"
#include "state/StoreKey.h"

namespace tt::production {

struct CycleKeys {
  state::StoreKey levelPlayer{std::string(state::keys::kLevelPlayer)};
  state::StoreKey cardsAllBonus{std::string(state::keys::kCardsAllBonus)};
  state::StoreKey cardsChanseAll{std::string(state::keys::kCardsChanseAll)};
};

inline const CycleKeys& cycleKeys() {
  static const CycleKeys keys;
  return keys;
}

}  // namespace tt::production

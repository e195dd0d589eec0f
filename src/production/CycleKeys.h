#pragma once
// The shared stored keys the production cycle reads on every delivery and
// the buy check reads every half second, kept as remembering keys so they do
// not hash their texts.

#include <string>

#include "state/Keys.h"
#include "state/StoreKey.h"

namespace tt::production {

struct CycleKeys {
  state::StoreKey levelPlayer{std::string(state::keys::kLevelPlayer)};
  state::StoreKey buyMode{std::string(state::keys::kSpeedObject)};
};

inline const CycleKeys& cycleKeys() {
  static const CycleKeys keys;
  return keys;
}

}  // namespace tt::production

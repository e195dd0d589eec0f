#pragma once
// The saved-state keys one producer reads and writes, built once from its
// name and group so the cycle never assembles key texts, and each remembers
// where its value lives so the cycle does not hash it either.

#include <string>
#include <string_view>

#include "state/StoreKey.h"

namespace tt::production {

struct ProducerKeys {
  ProducerKeys() = default;
  ProducerKeys(std::string_view producer, std::string_view group);

  state::StoreKey previosly;    // stored base yield
  state::StoreKey time;         // stored base cycle length
  state::StoreKey level;
  state::StoreKey allCount;
  state::StoreKey forLevelOI;   // OI threshold
  state::StoreKey oi;           // OI badge number
  state::StoreKey savingOI;     // badge number saved on pause
  state::StoreKey isAuto;
  state::StoreKey isNowOpen;
  state::StoreKey isOpen;
  state::StoreKey isOpenFirst;
  state::StoreKey cardCount;    // copies of the producer's card
  state::StoreKey groupChanse;  // the group's bonus chance, which a new game starts at 1
};

}  // namespace tt::production

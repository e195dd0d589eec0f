/*
 * Fills a producer's key set by handing its name, or its group for the bonus chance, to the key
 * functions.
 */
#include "production/ProducerKeys.h"

#include "state/Keys.h"

namespace tt::production {

// Producers built with the same group text share the groupChanse key. Members initialise in the
// header's declaration order, whatever this list says.
ProducerKeys::ProducerKeys(std::string_view producer, std::string_view group)
    : previosly(state::keys::previosly(producer)),
      time(state::keys::time(producer)),
      level(state::keys::level(producer)),
      allCount(state::keys::allCount(producer)),
      forLevelOI(state::keys::forLevelOI(producer)),
      oi(state::keys::oi(producer)),
      savingOI(state::keys::savingOI(producer)),
      isAuto(state::keys::isAuto(producer)),
      isNowOpen(state::keys::isNowOpen(producer)),
      isOpen(state::keys::isOpen(producer)),
      isOpenFirst(state::keys::isOpenFirst(producer)),
      cardCount(state::keys::cardCount(producer)),
      groupChanse(state::keys::groupChanse(group)) {}

}  // namespace tt::production

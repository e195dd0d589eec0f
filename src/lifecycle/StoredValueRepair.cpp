#include "lifecycle/StoredValueRepair.h"

#include <fmt/format.h>

#include "state/Keys.h"
#include "state/PossibleValues.h"
#include "state/Store.h"

namespace tt {

int RepairStoredValues(platform::Services& services, const content::Content& content) {
  if (!services.store || !services.clock) return 0;
  // A producer's cycle and yield have no nearest value once unreadable: they
  // go back to what a new game starts from.
  state::StoreContents firstValues;
  for (const content::ProducerConfig& producer : content.producers) {
    firstValues.floats.emplace(state::keys::time(producer.name), producer.timeForNewObject);
    firstValues.strings.emplace(state::keys::previosly(producer.name), producer.countPrevioslyForOne);
  }
  const auto repaired = state::repairImpossibleValues(*services.store, services.clock->now(), firstValues);
  if (services.log) {
    for (const state::ImpossibleValue& value : repaired)
      services.log->warning(fmt::format("saved game: {} \"{}\" held {}, which the game never writes; repaired to {}",
                                        state::KeyKindName(value.kind), value.key, value.found, value.repaired));
  }
  return static_cast<int>(repaired.size());
}

}  // namespace tt

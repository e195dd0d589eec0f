#pragma once
// Puts every stored value the game could never have written (a damaged or
// edited save already on the device) back to the nearest one it can hold,
// before any component reads the store, and logs each repair.

#include "content/Content.h"
#include "platform/Services.h"

namespace tt {

// Returns how many values were repaired; the repairs are saved with the game.
int RepairStoredValues(platform::Services& services, const content::Content& content);

}  // namespace tt

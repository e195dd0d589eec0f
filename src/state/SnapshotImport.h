#pragma once
// Checks a snapshot brought in from outside (a code or a file the player
// imports) before it may replace the saved game: it must read cleanly and its
// keys must be of a version this build can open, as the store itself would
// open it, and every value must be one the game can write. Nothing is written.

#include <optional>
#include <string_view>

#include "state/PossibleValues.h"
#include "state/Result.h"

namespace tt::state {

// Fails with StoreFault::NewerVersion for a snapshot format or key version
// newer than this build's, with StoreFault::ImpossibleValue for a value the
// game can never write (at `now`; the first such one goes to `impossible`),
// else with StoreFault::Unreadable.
Status checkImportedSnapshot(std::string_view text, const LocalDateTime& now,
                             std::optional<ImpossibleValue>* impossible = nullptr);

}  // namespace tt::state

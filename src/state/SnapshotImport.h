#pragma once
// Checks a snapshot brought in from outside (a code or a file the player
// imports) before it may replace the saved game: it must read cleanly and its
// keys must be of a version this build can open, as the store itself would
// open it. Nothing is written.

#include <string_view>

#include "state/Result.h"

namespace tt::state {

// Fails with StoreFault::NewerVersion for a snapshot format or key version
// newer than this build's, else with StoreFault::Unreadable.
Status checkImportedSnapshot(std::string_view text);

}  // namespace tt::state

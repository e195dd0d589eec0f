#pragma once
// Registers the mission slots' commands and fields and the manager's
// missions operations.

#include "platform/Commands.h"

namespace tt::missions {

void RegisterCommands(Commands& commands);

}  // namespace tt::missions

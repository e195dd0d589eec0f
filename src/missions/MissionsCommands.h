#pragma once
// Registers the mission slots' commands and fields.

#include "platform/Commands.h"

namespace tt::missions {

void RegisterCommands(Commands& commands);

}  // namespace tt::missions

#pragma once
// Registers the chests' commands: the claims, the reveal and the loot-box
// preview of the manager, its card draws, and the values they leave.

#include "platform/Commands.h"

namespace tt::chests {

void RegisterCommands(Commands& commands);

}  // namespace tt::chests

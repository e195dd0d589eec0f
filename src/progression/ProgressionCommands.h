#pragma once
// Registers the level and rank commands of the manager (the rank-up
// indicator, the new-rank claim) and the level values they leave.

#include "platform/Commands.h"

namespace tt::progression {

void RegisterCommands(Commands& commands);

}  // namespace tt::progression

#pragma once
// Registers the shop's user commands and readable fields.

#include "platform/Commands.h"

namespace tt::shop {

void RegisterCommands(Commands& commands);

}  // namespace tt::shop

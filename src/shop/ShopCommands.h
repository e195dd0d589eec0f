#pragma once
// Registers the shop's user commands and readable fields.

namespace tt {
class Commands;
}

namespace tt::shop {
void RegisterCommands(Commands& commands);
}

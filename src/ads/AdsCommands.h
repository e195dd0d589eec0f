#pragma once
// Registers the rewarded videos' and the phone call's commands: the watch,
// open and close buttons of the two advertising windows, the shop's
// free-card video, answering the call, and the pending rewards for reading.

#include "platform/Commands.h"

namespace tt::ads {

void RegisterCommands(Commands& commands);

}  // namespace tt::ads

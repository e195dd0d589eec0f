#pragma once
// Builds the incoming call on the screen (its picture, text, ring tone and
// the Calling component) and the OI its video offers per level.

#include "platform/Scene.h"

namespace tt::comrades {

class CallHost;
class Calls;

// `commands` carries the answer command ("GamesManager.OpenWatchAd"); the
// built call and its offers go to `calls`.
void BuildCall(Scene& scene, Node& canvas, Node& commands, CallHost& host, Calls& calls);

}  // namespace tt::comrades

#pragma once
// Builds the advertising windows (ads/AdsView.h): the video offer of a call
// and the boost window with its countdown, binds the top bar's video button
// to the boost window, and sets the manager's references to them.

#include "platform/Scene.h"

namespace tt {
class GamesManager;
}

namespace tt::ads {

void BuildWatchAdWindow(Scene& scene, Node& windows, GamesManager& manager);
// Needs the top bar built: its video button opens the boost window and
// carries the boost indicator.
void BuildCommercialWindow(Scene& scene, Node& windows, GamesManager& manager);

}  // namespace tt::ads

#pragma once
// Builds the advertising windows (ads/AdsView.h): the video offer of a call
// and the boost window with its countdown, binds the top bar's video button
// to the boost window, and fills the view with their parts. The buttons run
// their commands on `commands`, the node that carries the manager.

#include "ads/AdsView.h"
#include "chests/StackTime.h"
#include "platform/Scene.h"

namespace tt::ads {

void BuildWatchAdWindow(Scene& scene, Node& windows, AdsView& view, Node& commands);
// Needs the top bar built: its video button opens the boost window and
// carries the boost indicator. The boost's end goes to `countdown`.
void BuildCommercialWindow(Scene& scene, Node& windows, AdsView& view, Node& commands,
                           chests::CountdownHost& countdown);

}  // namespace tt::ads

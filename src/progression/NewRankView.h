#pragma once
// The builders of the level and rank views (progression::RankView): the
// rank-up indicator and level bar of the top bar, the avatar images, and the
// new-rank window with its card preview slots and claim button. Their
// controls run their commands on `commands`, the node that carries them.

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "progression/Rank.h"

namespace tt::progression {

// Preview slots of the new-rank window.
inline constexpr int kNewRankSlots = 6;

// The level bar, the rank-up indicator with its attention mark and an avatar,
// inside the top bar's level button.
void BuildLevelBar(Scene& scene, Node& levelButton, Node& commands, RankView& view);
// An avatar in its three colour variants, stacked in `parent`.
void BuildAvatar(Scene& scene, Node& parent, const std::string& name, RankView& view);
// The new-rank window under `windows`.
void BuildNewRankWindow(Scene& scene, Node& windows, Node& commands, RankView& view);

}  // namespace tt::progression

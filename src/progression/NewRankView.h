#pragma once
// The parts of the level and rank views the manager works on, and the
// builders that put them into the scene: the rank-up indicator and level bar
// of the top bar, the avatar images, and the new-rank window with its card
// preview slots and claim button.

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace tt {
class GamesManager;
}  // namespace tt

namespace tt::progression {

// One preview slot of the new-rank window: hidden until its turn.
struct NewRankSlot {
  Node* slot = nullptr;
  Image* frame = nullptr;    // the rarity frame; hidden for a common card
  Image* picture = nullptr;  // the card's picture
};

// Preview slots of the new-rank window.
inline constexpr int kNewRankSlots = 6;

// The level bar, the rank-up indicator with its attention mark and an avatar,
// inside the top bar's level button.
void BuildLevelBar(Scene& scene, Node& levelButton, GamesManager& manager);
// An avatar in its three colour variants, stacked in `parent`.
void BuildAvatar(Scene& scene, Node& parent, const std::string& name, GamesManager& manager);
// The new-rank window under `windows`.
void BuildNewRankWindow(Scene& scene, Node& windows, GamesManager& manager);

}  // namespace tt::progression

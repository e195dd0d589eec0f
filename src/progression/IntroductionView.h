#pragma once
// The guide's window: one step panel per step of the introduction, in step
// order. A panel is the guide with a sentence about the one thing its step
// is about; tapping it dismisses it. Panels about something on the screen
// carry a pointer arrow; where it points is a matter of the layout.

#include <array>
#include <string_view>

#include "platform/Scene.h"

namespace tt::progression {

inline constexpr int kIntroductionSteps = 23;

// What a step's arrow points at: the scene paths of the element, of which
// the one shown is meant (a window shows one of its variants), and whether
// the panel asks the player to tap it or only to look at it. A step without
// a target has no arrow.
struct IntroductionStepTarget {
  std::array<std::string_view, 3> paths{};
  bool tap = false;
  bool points() const { return !paths[0].empty(); }
};

const IntroductionStepTarget& IntroductionStepTargetOf(int step);

// The introduction window ("WindowNPC") and its panels under `windows`; a
// panel's tap runs its command on `commands`.
Node& BuildIntroductionWindow(Scene& scene, Node& windows, Node& commands);

}  // namespace tt::progression

#pragma once
// The guide's window: one step panel per step of the introduction, in step
// order. A panel is the guide with a sentence about the one thing its step
// is about; tapping it dismisses it. Panels about something on the screen
// carry a pointer arrow; where it points is a matter of the layout.

#include "platform/Scene.h"

namespace tt {
class GamesManager;
}  // namespace tt

namespace tt::progression {

inline constexpr int kIntroductionSteps = 23;

// Whether step `step`'s panel points at something with an arrow.
bool IntroductionStepPoints(int step);

// The introduction window ("WindowNPC") and its panels under `windows`.
void BuildIntroductionWindow(Scene& scene, Node& windows, GamesManager& manager);

}  // namespace tt::progression

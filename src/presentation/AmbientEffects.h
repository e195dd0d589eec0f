#pragma once
// Builders of the effects that run for as long as their window is shown
// (stars, a blinking light, a scrolling background) and of the frame-rate
// label. Each lays its nodes under `parent`; the page places them by their
// style keys.

#include <string>

#include "platform/Scene.h"

namespace tt::presentation {

class FPSDisplay3D;
class MoveBackground;
class PoliceLight;
class StarSize;

// `count` stars named name + "_" + index, in a layer named `name`.
StarSize& AddStars(Scene& scene, Node& parent, const std::string& name, int count);
PoliceLight& AddLight(Scene& scene, Node& parent, const std::string& name);
MoveBackground& AddScrollingBackground(Scene& scene, Node& parent, const std::string& name, std::string picture);
FPSDisplay3D& AddFrameRateLabel(Scene& scene, Node& parent);

}  // namespace tt::presentation

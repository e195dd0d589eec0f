/*
 * Builds decorative nodes together with the component that drives them, and returns that component
 * so the caller can adjust it. Pictures go through Decoration, which keeps them from taking taps,
 * while the frame-rate label is made directly. Each builder adds its component to a node it has
 * just made and then points it at the picture or label it works on.
 */
#include "presentation/AmbientEffects.h"

#include "presentation/FPSDisplay3D.h"
#include "presentation/MoveBackground.h"
#include "presentation/PoliceLight.h"
#include "presentation/SceneBuilding.h"
#include "presentation/StarSize.h"

namespace tt::presentation {

using namespace scenebuild;

namespace {
// Decoration takes no taps: the controls under it keep them.
Image& Decoration(Scene& scene, Node& parent, std::string name, std::string style, std::string picture) {
  Image& image = MakePicture(scene, parent, std::move(name), std::move(style), std::move(picture));
  image.setAcceptsTaps(false);
  return image;
}
}  // namespace

StarSize& AddStars(Scene& scene, Node& parent, const std::string& name, int count) {
  Node& layer = Make(scene, parent, name, "ambient-stars");
  // One component on the layer holds all the stars; a count of zero or less leaves its list
  // without additions.
  StarSize& stars = layer.addComponent<StarSize>();
  for (int i = 0; i < count; ++i) {
    Image& star = Decoration(scene, layer, name + "_" + std::to_string(i), "ambient-star", "Star");
    stars.all_stars.push_back(&star);
  }
  return stars;
}

PoliceLight& AddLight(Scene& scene, Node& parent, const std::string& name) {
  Image& light = Decoration(scene, parent, name, "ambient-light", "Light_red");
  PoliceLight& blink = light.node().addComponent<PoliceLight>();
  blink.light_red = &light;
  return blink;
}

MoveBackground& AddScrollingBackground(Scene& scene, Node& parent, const std::string& name, std::string picture) {
  Image& back = Decoration(scene, parent, name, "ambient-scroll", std::move(picture));
  MoveBackground& scroll = back.node().addComponent<MoveBackground>();
  scroll.myRenderer = &back;
  return scroll;
}

FPSDisplay3D& AddFrameRateLabel(Scene& scene, Node& parent) {
  Label& label = MakeLabel(scene, parent, "FPS_label", "fps-label", "");
  FPSDisplay3D& fps = label.node().addComponent<FPSDisplay3D>();
  // Set only after addComponent returns, so whatever runs inside that call still sees fpsString as
  // nullptr.
  fps.fpsString = &label;
  return fps;
}

}  // namespace tt::presentation

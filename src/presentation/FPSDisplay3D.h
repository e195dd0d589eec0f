#pragma once
// The frame-rate label, a debugging aid: every `frequency` seconds of real
// time it counts the frames since its last count, and shows the rate as
// "60fps". Hidden unless the device was asked to show it.

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Node.h"

namespace tt::presentation {

class FPSDisplay3D : public Component {
 public:
  float frequency = 1;
  int fps = 0;
  Label* fpsString = nullptr;

  std::string_view typeName() const override { return "FPSDisplay3D"; }
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void remapReferences(const NodeMap& map) override;

  // Frames over real seconds, to the nearest whole number (0 for no time).
  static int FramesPerSecond(int frames, double seconds);

 private:
  int frames_ = 0;
  double since_ = 0;
};

}  // namespace tt::presentation

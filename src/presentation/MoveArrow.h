#pragma once
// A pointer arrow of the guide: from the moment it is shown it swings 25
// units to the right of where it was placed and back, half a second each way
// with a half-second rest at each end, for as long as it stays shown.

#include <string_view>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace tt {

class MoveArrow : public Component {
 public:
  static constexpr float kSwing = 25;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kRestSeconds = 0.5f;

  float _start = 0;  // the horizontal local position it was placed at

  std::string_view typeName() const override { return "MoveArrow"; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Sequence Swing();
};

}  // namespace tt

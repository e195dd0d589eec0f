#include "presentation/MoveArrow.h"

#include "platform/Node.h"
#include "platform/Scene.h"

namespace tt {

void MoveArrow::Awake() { _start = node().position().x; }

// Every showing starts the swing from where the arrow was placed; a hidden
// panel's arrow keeps no tween running.
void MoveArrow::OnEnable() {
  Vec3 at = node().position();
  at.x = _start;
  node().setPosition(at);
  StartCoroutine(Swing());
}

void MoveArrow::OnDisable() { scene().tweens().kill(node()); }

Sequence MoveArrow::Swing() {
  Node& self = node();
  while (true) {
    Vec3 to = self.position();
    to.x = _start + kSwing;
    scene().tweens().moveLocal(self, to, kMoveSeconds);
    co_await wait(kMoveSeconds + kRestSeconds);
    to.x = _start;
    scene().tweens().moveLocal(self, to, kMoveSeconds);
    co_await wait(kMoveSeconds + kRestSeconds);
  }
}

}  // namespace tt

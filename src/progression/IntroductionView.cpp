#include "progression/IntroductionView.h"

#include <array>
#include <string>

#include "lifecycle/GamesManager.h"
#include "lifecycle/SceneBuilding.h"
#include "presentation/MoveArrow.h"

namespace tt::progression {

using namespace scenebuild;

namespace {

// The steps that only talk (a welcome, what missions are for, the farewell)
// show no arrow.
constexpr std::array<bool, kIntroductionSteps> kPoints = {
    false, true, true, true, true, true, true, true, false, true, true, true,
    true,  true, true, true, true, true, true, true, true,  true, false,
};

}  // namespace

bool IntroductionStepPoints(int step) {
  return step >= 0 && step < kIntroductionSteps && kPoints[static_cast<std::size_t>(step)];
}

void BuildIntroductionWindow(Scene& scene, Node& windows, GamesManager& manager) {
  // Not a window the player closes: it lays the panel over the game, which
  // stays in view and can be played under it.
  Node& window = Make(scene, windows, "WindowNPC", "npc-window");
  for (int step = 0; step < kIntroductionSteps; ++step) {
    const std::string n = std::to_string(step);
    Node& panel = MakeButton(scene, window, "NPC_step_" + n, "npc-panel", "Panel");
    panel.button()->bind(*manager.cam, "GamesManager.CloseNPC");
    panel.setActive(false);
    MakePicture(scene, panel, "NPC_guide_" + n, "npc-guide", "Guide");
    MakeTranslated(scene, panel, "NPC_text_" + n, "npc-text", "Localization.npc_" + n);
    MakeTranslated(scene, panel, "NPC_next_" + n, "npc-next", "Localization.npc_next");
    if (IntroductionStepPoints(step)) {
      MakePicture(scene, panel, "NPC_arrow_" + n, "npc-arrow", "Arrow").node().addComponent<MoveArrow>();
    }
  }
  manager.npc_window = &window;
}

}  // namespace tt::progression

#include "progression/IntroductionView.h"

#include <array>
#include <string>

#include "presentation/MoveArrow.h"
#include "presentation/SceneBuilding.h"

namespace tt::progression {

using namespace scenebuild;

namespace {

using Target = IntroductionStepTarget;
constexpr std::array<std::string_view, 3> kChestClaims = {"LootBox_claim_0", "LootBox_claim_1", "LootBox_claim_2"};

// The steps that only talk (a welcome, what missions are for, the farewell)
// show no arrow.
constexpr std::array<Target, kIntroductionSteps> kTargets = {{
    {},                                         // 0  welcome
    {{"Card_1/Open/Panel"}, true},              // 1  harvest by hand
    {{"Tab_1/Potato_1"}, false},                // 2  the potato counter
    {{"Comrades_counter"}, false},              // 3  the comrades counter
    {{"Card_1/Open/Buy_button"}, true},         // 4  buy a second unit
    {{"Card_2"}, false},                        // 5  the next producer, locked
    {{"Card_2/Open/Panel"}, false},             // 6  the next producer, open
    {{"Card_2/Open/Buy_button"}, true},         // 7  buy it
    {},                                         // 8  missions are coming
    {{"Mission_2"}, false},                     // 9  the first mission
    {{"Mission_2/Mission_reward"}, true},       // 10 its reward
    {kChestClaims, true},                       // 11 the chest's claim
    {{"RankUp"}, true},                         // 12 the rank-up
    {{"LootBox_chest_back"}, false},            // 13 the level chest
    {kChestClaims, true},                       // 14 its claim
    {{"Mission_1"}, false},                     // 15 the new rank's mission
    {{"Level_bar"}, false},                     // 16 the level bar
    {{"Card_1/Open/Panel/OI_badge"}, true},     // 17 the OI badge
    {{"Card_1/Open/Card_marker"}, true},        // 18 the card on the producer
    {{"CardInfo_promote"}, true},               // 19 the promotion
    {{"Button_comrades"}, true},                // 20 the comrades button
    {{"Button_upgrade_1"}, true},               // 21 the first upgrade
    {},                                         // 22 farewell
}};

}  // namespace

const IntroductionStepTarget& IntroductionStepTargetOf(int step) {
  static constexpr Target kNone{};
  return step >= 0 && step < kIntroductionSteps ? kTargets[static_cast<std::size_t>(step)] : kNone;
}

Node& BuildIntroductionWindow(Scene& scene, Node& windows, Node& commands) {
  // Not a window the player closes: it lays the panel over the game, which
  // stays in view and can be played under it.
  Node& window = Make(scene, windows, "WindowNPC", "npc-window");
  for (int step = 0; step < kIntroductionSteps; ++step) {
    const std::string n = std::to_string(step);
    Node& panel = MakeButton(scene, window, "NPC_step_" + n, "npc-panel", "Panel");
    panel.button()->bind(commands, "GamesManager.CloseNPC");
    panel.setActive(false);
    MakePicture(scene, panel, "NPC_guide_" + n, "npc-guide", "Guide");
    MakeTranslated(scene, panel, "NPC_text_" + n, "npc-text", "Localization.npc_" + n);
    MakeTranslated(scene, panel, "NPC_next_" + n, "npc-next", "Localization.npc_next");
    if (IntroductionStepTargetOf(step).points()) {
      MakePicture(scene, panel, "NPC_arrow_" + n, "npc-arrow", "Arrow").node().addComponent<MoveArrow>();
    }
  }
  return window;
}

}  // namespace tt::progression

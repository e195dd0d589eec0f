// The comrade upgrade window: one upgrade panel per biome, the shop shortcut
// and the close button.

#include <string>

#include "comrades/ComradesUpdate.h"
#include "content/Content.h"
#include "lifecycle/GameScene.h"
#include "lifecycle/GamesManager.h"
#include "presentation/SceneBuilding.h"

namespace tt::gamescene {

using namespace scenebuild;

// Needs the table and the bars built first: it reads the potato labels from the manager and looks
// up the alarm label in the scene. Each row is wired to its own component, and the comrades view
// keeps the panels and gain labels in biome order.
void BuildComradesWindow(Scene& scene, Node& windows, GamesManager& manager) {
  Node& window = Make(scene, windows, "UpdateComrades", "window-sliding");
  Node& panel = Make(scene, window, "UpdateComrades_panel", "window-panel");
  panel.addImage().setPicture("Window");
  MakePicture(scene, panel, "UpdateComrades_icon", "icon", "Comrades");

  // The alarm is optional: without the node or its label the panels are built all the same and
  // simply get no alarm.
  Node* alarmNode = scene.find("Comrades_alarm_number");
  Label* alarm = alarmNode ? alarmNode->label() : nullptr;
  comrades::ComradesView& view = manager.comradesOwner.view;
  // Gains are stored by index and need their places beforehand, whereas the panels are appended;
  // both end up with biome k at k - 1.
  view.gains.assign(content::kBiomeCount, nullptr);
  for (int k = 1; k <= content::kBiomeCount; ++k) {
    const std::string n = std::to_string(k);
    Node& row = Make(scene, panel, "Comrades_update_" + n, "comrades-update");
    MakePicture(scene, row, "Comrades_biom_" + n, "comrades-biom", "Potato_" + n);
    Label& gain = MakeLabel(scene, row, "Comrades_gain_" + n, "comrades-gain", "");
    Label& cost = MakeLabel(scene, row, "Comrades_cost_" + n, "comrades-cost", "");
    // An upgrade is paid in its biome's potato: the price says so by its picture.
    MakePicture(scene, cost.node(), "Comrades_cost_picture_" + n, "comrades-cost-picture", "Potato_" + n);
    Image& percent = MakePicture(scene, row, "Comrades_percent_" + n, "comrades-percent", "Bar_fill_green");
    // Starts empty, like the blank gain and cost texts, until the upgrade component has values to
    // show.
    percent.setFill(0);
    Node& upgrade = MakeButton(scene, row, "Button_upgrade_" + n, "comrades-upgrade", "Buy_on");

    ComradesUpdate& update = row.addComponent<ComradesUpdate>(manager.comradesHost);
    // The target is the row and not the camera, because the component that handles the command
    // sits on the row. This way the button of biome 3 upgrades biome 3 without passing a number.
    upgrade.button()->bind(row, "ComradesUpdate.LevelUpComrades");
    update.biom_comrades = k;
    // For k = 3 this is entry 2, the label BuildTable made as All_potato_3.
    update.currentBiom = manager.potato[static_cast<std::size_t>(k - 1)];
    update.wallet = &manager.wallet;
    update.allComradesSec = &gain;
    update.owner = &manager.comradesOwner;
    update.comradesUpdateCell = &cost;
    update.percentLevel = &percent;
    update.upgradeButton = &upgrade;
    // All panels share this one label, so none of them may treat its text as its own.
    if (alarm) update.allComradesAlarm.push_back(alarm);
    view.panels.push_back(&update);
    view.gains[static_cast<std::size_t>(k - 1)] = &gain;
  }

  Node& shop = MakeButton(scene, panel, "Button_comrades_shop", "comrades-shop", "Gift");
  // These two buttons act on the window as a whole, so they go to the manager on the camera again.
  shop.button()->bind(*manager.cam, "GamesManager.OpenShopFromComrades");
  Node& close = MakeButton(scene, panel, "UpdateComrades_close", "close-button", "Close");
  close.button()->bind(*manager.cam, "GamesManager.CloseComradesUpdate");
}

}  // namespace tt::gamescene

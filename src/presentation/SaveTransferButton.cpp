/*
 * Adds a settings row whose button reaches the save transfer service through a named command. The
 * settings list has to exist first, or AddSettingsRow puts the row under the scene root. The name
 * registered and the name bound must stay identical.
 */
#include "presentation/SaveTransferButton.h"

#include "platform/Services.h"
#include "presentation/SceneBuilding.h"
#include "presentation/SettingsView.h"

namespace tt {

void SaveTransferButton::Open() {
  if (SaveTransfer* transfer = services().saveTransfer) transfer->open();
}

void SaveTransferButton::RegisterCommands(Commands& commands) {
  commands.add("SaveTransferButton.Open", &SaveTransferButton::Open);
}

namespace presentation {

void AddSaveTransferRow(Scene& scene) {
  using namespace scenebuild;
  Node& row = AddSettingsRow(scene, "Settings_saved_game", "Save_transfer", "Localization.settings_saved_game");
  Node& button = MakeButton(scene, row, "Button_save_transfer", "settings-google", "");
  MakeTranslated(scene, button, "Button_save_transfer_text", "settings-text", "Localization.settings_Button_save_transfer");
  // The component goes on the button's own node because that node is the command's target.
  button.addComponent<SaveTransferButton>();
  button.button()->bind(button, "SaveTransferButton.Open");
}

}  // namespace presentation

}  // namespace tt

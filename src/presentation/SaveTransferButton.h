#pragma once
// The settings window's row that opens the saved-game export and import.

#include <string_view>

#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace tt {

class SaveTransferButton : public Component {
 public:
  std::string_view typeName() const override { return "SaveTransferButton"; }
  void Open();
  static void RegisterCommands(Commands& commands);
};

namespace presentation {
// The settings' "Saved game" row with its button.
void AddSaveTransferRow(Scene& scene);
}  // namespace presentation

}  // namespace tt

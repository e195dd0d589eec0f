#pragma once
// The settings row for motion: as the device (the default), reduced or full.
// A choice is stored at once and marked on its option.

#include <string_view>

#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Scene.h"
#include "presentation/Motion.h"

namespace tt::presentation {

class MotionSetting : public Component {
 public:
  // Options of the row; each shows its selection mark as its first child.
  Node* motion_device = nullptr;
  Node* motion_reduced = nullptr;
  Node* motion_full = nullptr;

  std::string_view typeName() const override { return "MotionSetting"; }
  void OnEnable() override;
  void remapReferences(const NodeMap& map) override;

  void AsDevice();
  void Reduced();
  void Full();

  // Adds the row to the settings list (after the window is built).
  static MotionSetting& AddRow(Scene& scene);
  static void RegisterCommands(Commands& commands);

 private:
  void Choose(MotionChoice choice);
  void Show();
};

}  // namespace tt::presentation

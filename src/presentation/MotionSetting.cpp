/*
 * Builds a settings row of three options and keeps their marks in step with the stored choice. A
 * press runs a command on the row's component, which stores the choice; Show then reads it back
 * and marks the options. Each command name stands both in AddRow and in RegisterCommands, and the
 * two must agree.
 */
#include "presentation/MotionSetting.h"

#include <string>

#include "presentation/SettingsView.h"
#include "state/Keys.h"

namespace tt::presentation {

namespace {
void mark(Node* option, bool chosen) {
  if (!option) return;
  if (Node* selected = option->child(0)) selected->setActive(chosen);
  // The tint stays white and only the opacity changes: options not chosen are drawn at half.
  if (Image* image = option->image()) image->setColour({1, 1, 1, chosen ? 1.0f : 0.5f});
}
}  // namespace

void MotionSetting::OnEnable() { Show(); }

void MotionSetting::AsDevice() { Choose(MotionChoice::AsDevice); }
void MotionSetting::Reduced() { Choose(MotionChoice::Reduced); }
void MotionSetting::Full() { Choose(MotionChoice::Full); }

void MotionSetting::Choose(MotionChoice choice) {
  services().store->setInt(state::keys::kReducedMotion, static_cast<int>(choice));
  Show();
}

void MotionSetting::Show() {
  // An unset or unknown number reads as AsDevice, so one choice is always marked.
  const MotionChoice choice = StoredMotionChoice(*services().store);
  mark(motion_device, choice == MotionChoice::AsDevice);
  mark(motion_reduced, choice == MotionChoice::Reduced);
  mark(motion_full, choice == MotionChoice::Full);
}

void MotionSetting::remapReferences(const NodeMap& map) {
  map.remap(motion_device);
  map.remap(motion_reduced);
  map.remap(motion_full);
}

MotionSetting& MotionSetting::AddRow(Scene& scene) {
  Node& controls = AddSettingsRow(scene, "Settings_motion", "Motion", "Localization.settings_motion");
  MotionSetting& row = controls.addComponent<MotionSetting>();
  // The name and the key differ only in case: "Motion_full" and "motion_full" give the text keys
  // ending in settings_Motion_full and settings_motion_full.
  auto option = [&](const std::string& name, const std::string& key, const char* command) {
    Node& choice = AddSettingsChoice(scene, controls, name, "Localization.settings_" + key, "Localization.settings_" + name);
    // Bound to `controls`, which carries the component, not to the option's own node.
    choice.button()->bind(controls, command);
    return &choice;
  };
  row.motion_device = option("Motion_device", "motion_device", "MotionSetting.AsDevice");
  row.motion_reduced = option("Motion_reduced", "motion_reduced", "MotionSetting.Reduced");
  row.motion_full = option("Motion_full", "motion_full", "MotionSetting.Full");
  return row;
}

void MotionSetting::RegisterCommands(Commands& commands) {
  using M = MotionSetting;
  commands.add("MotionSetting.AsDevice", &M::AsDevice);
  commands.add("MotionSetting.Reduced", &M::Reduced);
  commands.add("MotionSetting.Full", &M::Full);
}

}  // namespace tt::presentation

#pragma once
// The settings window: reminders and vibration on or off, music and sound
// volume, and the game-services sign-in and achievement list. Built with the
// scene's sound sources, whose volume the sound slider sets.

#include <string_view>
#include <vector>

#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Node.h"

namespace tt {

class SettingsWindow : public Component {
 public:
  // `soundSources` is the manager's list, filled at its creation.
  explicit SettingsWindow(const std::vector<AudioSource*>& soundSources) : soundSources_(&soundSources) {}

  // Option buttons: each has an image and a selection mark (its first child).
  Node* notif_on = nullptr;
  Node* notif_off = nullptr;
  Node* vibro_on = nullptr;
  Node* vibro_off = nullptr;
  Slider* music = nullptr;
  Slider* sound = nullptr;
  Node* btn_google_in = nullptr;
  Node* btn_google_out = nullptr;
  Node* btn_achievements = nullptr;
  AudioSource* _audio = nullptr;  // the music

  // The volume the sliders store for 0: a stored 0 means "never set".
  static constexpr float kSilent = 0.001f;

  std::string_view typeName() const override { return "SettingsWindow"; }
  void OnEnable() override;
  void Start() override;
  void remapReferences(const NodeMap& map) override;

  void NotifOn();
  void NotifOFF();
  void VibrofOn();
  void VibrofOFF();
  void ChangeMusic(float value);
  void ChangeSound(float value);
  void AchievementsOpen();
  void IfInOut();

  static void RegisterCommands(Commands& commands);

 private:
  const std::vector<AudioSource*>* soundSources_;
  bool enabledOnce_ = false;
  void ShowChoice(Node* chosen, Node* other);
  void ApplySoundVolume();
};

}  // namespace tt

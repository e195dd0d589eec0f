#pragma once
// The settings window: reminders and vibration on or off, music and sound
// volume, and the game-services sign-in and achievement list.

#include <string_view>

#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Node.h"

namespace tt {

class GamesManager;

class SettingsWindow : public Component {
 public:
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
  GamesManager* _manager = nullptr;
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
  bool enabledOnce_ = false;
  void ShowChoice(Node* chosen, Node* other);
  void ApplySoundVolume();
};

}  // namespace tt

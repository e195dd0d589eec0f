#pragma once
// The settings window: reminders and vibration on or off, music and sound
// volume, the language of the texts, how large numbers are written, and the
// game-services sign-in and achievement list. Built with the scene's sound
// sources, whose volume the sound slider sets.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/Commands.h"
#include "platform/Component.h"
#include "platform/Node.h"

namespace tt {

namespace presentation {
class Retranslation;
}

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
  // Language options: as the device, English, Russian; notation options:
  // suffix letters, scientific. Built like the option buttons above.
  Node* lang_device = nullptr;
  Node* lang_english = nullptr;
  Node* lang_russian = nullptr;
  Node* notation_letters = nullptr;
  Node* notation_scientific = nullptr;
  // After a language switch has re-written the scene's labels: the texts the
  // game keeps outside labels follow (handed the switch's translation).
  std::function<void(const presentation::Retranslation&)> onLanguageSwitched;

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
  void LanguageDevice();
  void LanguageEnglish();
  void LanguageRussian();
  void NotationLetters();
  void NotationScientific();

  static constexpr std::string_view kScientific = "scientific";
  static constexpr std::string_view kLetters = "letters";

  static void RegisterCommands(Commands& commands);

 private:
  const std::vector<AudioSource*>* soundSources_;
  bool enabledOnce_ = false;
  void ShowChoice(Node* chosen, Node* other);
  void ApplySoundVolume();
  void ShowLanguage();
  void ShowNotation();
  void ChooseLanguage(std::string_view choice);
  void ChooseNotation(std::string_view notation);
  void TellNotation();
};

}  // namespace tt

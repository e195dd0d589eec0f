/*
 * Applies the player's settings: a command writes the choice to the store, then updates the option
 * marks and whatever the setting drives, such as audio volume, label language or number notation.
 * The store is the shared source of truth, and the Show and Apply helpers read from it instead of
 * keeping copies here. OnEnable fills in missing volumes and shows the saved state, and Start then
 * passes it on to the device and the audio sources, so OnEnable has to come first.
 */
#include "presentation/SettingsWindow.h"

#include "platform/Scene.h"
#include "presentation/Language.h"
#include "presentation/Retranslation.h"
#include "state/Flags.h"
#include "state/Keys.h"

namespace tt {

namespace keys = state::keys;

namespace {

// Shows one option as chosen or not: the mark, its first child, is switched on or off, and the
// button's own image is drawn at full or half opacity. A null option is ignored, so a window with
// some options unset still works.
void showOption(Node* option, bool chosen) {
  if (!option) return;
  if (Node* mark = option->child(0)) mark->setActive(chosen);
  if (Image* image = option->image()) image->setColour({1, 1, 1, chosen ? 1.0f : 0.5f});
}

}  // namespace

void SettingsWindow::OnEnable() {
  // Only the first time: later opening and closing only scale the window.
  if (enabledOnce_) return;
  enabledOnce_ = true;
  state::Store& store = *services().store;
  // Only an explicit "no" counts as off; with any other stored value the option shows as on.
  // Vibration below follows the same rule.
  const bool notifOff = store.viewString(keys::kNotification) == state::kNo;
  showOption(notif_off, notifOff);
  showOption(notif_on, !notifOff);
  const bool vibroOff = store.viewString(keys::kVibro) == state::kNo;
  showOption(vibro_off, vibroOff);
  showOption(vibro_on, !vibroOff);
  // A volume of 0 stands for "never set" and becomes 1. A slider the player moved to 0 was stored
  // as 0.001, so it passes this test and stays muted. This must precede the reads below and those
  // in Start.
  if (store.getFloat(keys::kMusic) == 0) store.setFloat(keys::kMusic, 1);
  if (store.getFloat(keys::kSound) == 0) store.setFloat(keys::kSound, 1);
  if (music) music->setValue(store.getFloat(keys::kMusic));
  if (sound) sound->setValue(store.getFloat(keys::kSound));
  ShowLanguage();
  ShowNotation();
  IfInOut();
}

// Sends the saved settings outward. The music volume is set before play, so the track does not
// begin at a different level.
void SettingsWindow::Start() {
  TellNotation();
  ApplySoundVolume();
  if (_audio) {
    _audio->setVolume(services().store->getFloat(keys::kMusic));
    _audio->play();
  }
}

// Points a copied window at its own copied nodes. Sliders and the audio source are not nodes, so
// they are looked up through the node that owns them; where the map has no copy, the old pointer
// stays. The sound source list is left alone, so a copy shares the manager's list.
void SettingsWindow::remapReferences(const NodeMap& map) {
  for (Node** n : {&notif_on, &notif_off, &vibro_on, &vibro_off, &btn_google_in, &btn_google_out, &btn_achievements,
                   &lang_device, &lang_english, &lang_russian, &notation_letters, &notation_scientific}) {
    map.remap(*n);
  }
  if (music) {
    if (Node* copy = map(&music->node())) music = copy->slider();
  }
  if (sound) {
    if (Node* copy = map(&sound->node())) sound = copy->slider();
  }
  if (_audio) {
    if (Node* copy = map(&_audio->node())) _audio = copy->audio();
  }
}

void SettingsWindow::ShowChoice(Node* chosen, Node* other) {
  showOption(chosen, true);
  showOption(other, false);
}

void SettingsWindow::NotifOn() {
  services().store->setString(keys::kNotification, state::kYes);
  ShowChoice(notif_on, notif_off);
}

void SettingsWindow::NotifOFF() {
  services().store->setString(keys::kNotification, state::kNo);
  ShowChoice(notif_off, notif_on);
}

void SettingsWindow::VibrofOn() {
  services().store->setString(keys::kVibro, state::kYes);
  ShowChoice(vibro_on, vibro_off);
}

void SettingsWindow::VibrofOFF() {
  services().store->setString(keys::kVibro, state::kNo);
  ShowChoice(vibro_off, vibro_on);
}

// A slider at 0 stores a tiny volume, so a stored 0 always means "never set".
// (The analytics event for a muted slider has no service to go to.)
void SettingsWindow::ChangeMusic(float value) {
  state::Store& store = *services().store;
  // Moving the slider to 0 stores 0.001, while 0.4 is stored as 0.4. The source then takes the
  // stored value, so a muted track plays at 0.001.
  store.setFloat(keys::kMusic, value == 0 ? kSilent : value);
  if (_audio) _audio->setVolume(store.getFloat(keys::kMusic));
}

void SettingsWindow::ChangeSound(float value) {
  state::Store& store = *services().store;
  store.setFloat(keys::kSound, value == 0 ? kSilent : value);
  ApplySoundVolume();
}

// Reaches the sources that are in the manager's list at the time of the call, so one added later
// gets this volume only on the next call. Null entries are skipped.
void SettingsWindow::ApplySoundVolume() {
  const float volume = services().store->getFloat(keys::kSound);
  for (AudioSource* source : *soundSources_) {
    if (source) source->setVolume(volume);
  }
}

void SettingsWindow::AchievementsOpen() {
  GameServices* games = services().gameServices;
  // Asks the service itself whether the player is signed in, unlike IfInOut, which goes by the
  // saved flag. Otherwise the tap does nothing.
  if (games && games->signedIn()) games->showAchievements();
}

void SettingsWindow::IfInOut() {
  const bool signedIn = state::isSet(services().store->viewString(keys::kGoogleOnStart));
  if (btn_google_in) btn_google_in->setActive(!signedIn);
  if (btn_google_out) btn_google_out->setActive(signedIn);
  if (btn_achievements) btn_achievements->setActive(signedIn);
}

void SettingsWindow::ShowLanguage() {
  const std::string_view choice = presentation::LanguageChoice(*services().store);
  showOption(lang_device, choice == presentation::kAsDevice);
  showOption(lang_english, choice == presentation::kEnglish);
  showOption(lang_russian, choice == presentation::kRussian);
}

// The choice is saved first because ApplyLanguage receives only the services, not the choice. If
// it returns false, the labels are left as they are, though the option marks have already moved.
void SettingsWindow::ChooseLanguage(std::string_view choice) {
  services().store->setString(keys::kLanguage, choice);
  ShowLanguage();
  Localisation* localisation = services().localisation;
  if (!localisation) return;
  // Copied before the switch, because the retranslation needs both the old and the new language.
  const std::string before = localisation->language();
  if (!presentation::ApplyLanguage(services())) return;
  const presentation::Retranslation retranslation(*localisation, before, localisation->language());
  presentation::RetranslateLabels(scene(), retranslation);
  // Runs after the labels are rewritten. The retranslation is a local object, so the callback must
  // not keep a reference to it.
  if (onLanguageSwitched) onLanguageSwitched(retranslation);
}

void SettingsWindow::LanguageDevice() { ChooseLanguage(presentation::kAsDevice); }
void SettingsWindow::LanguageEnglish() { ChooseLanguage(presentation::kEnglish); }
void SettingsWindow::LanguageRussian() { ChooseLanguage(presentation::kRussian); }

void SettingsWindow::ShowNotation() {
  // Anything but "scientific", including a notation never chosen, counts as letters. TellNotation
  // uses the same test, so the marks and the device agree.
  const bool scientific = services().store->viewString(keys::kNotation) == kScientific;
  showOption(notation_scientific, scientific);
  showOption(notation_letters, !scientific);
}

// Only the screen changes: what the game holds and saves keeps its suffixes.
void SettingsWindow::ChooseNotation(std::string_view notation) {
  const std::string_view chosen = notation == kScientific ? kScientific : kLetters;
  services().store->setString(keys::kNotation, chosen);
  ShowNotation();
  TellNotation();
}

void SettingsWindow::TellNotation() {
  const bool scientific = services().store->viewString(keys::kNotation) == kScientific;
  if (Device* device = services().device) device->setNumberNotation(scientific ? kScientific : kLetters);
}

void SettingsWindow::NotationLetters() { ChooseNotation(kLetters); }
void SettingsWindow::NotationScientific() { ChooseNotation(kScientific); }

// The names must match the strings used in the bind calls exactly, including spellings such as
// "VibrofOFF".
void SettingsWindow::RegisterCommands(Commands& commands) {
  using S = SettingsWindow;
  commands.add("SettingsWindow.NotifOn", &S::NotifOn);
  commands.add("SettingsWindow.NotifOFF", &S::NotifOFF);
  commands.add("SettingsWindow.VibrofOn", &S::VibrofOn);
  commands.add("SettingsWindow.VibrofOFF", &S::VibrofOFF);
  commands.add("SettingsWindow.ChangeMusic", &S::ChangeMusic);
  commands.add("SettingsWindow.ChangeSound", &S::ChangeSound);
  commands.add("SettingsWindow.AchievementsOpen", &S::AchievementsOpen);
  commands.add("SettingsWindow.IfInOut", &S::IfInOut);
  commands.add("SettingsWindow.LanguageDevice", &S::LanguageDevice);
  commands.add("SettingsWindow.LanguageEnglish", &S::LanguageEnglish);
  commands.add("SettingsWindow.LanguageRussian", &S::LanguageRussian);
  commands.add("SettingsWindow.NotationLetters", &S::NotationLetters);
  commands.add("SettingsWindow.NotationScientific", &S::NotationScientific);
}

}  // namespace tt

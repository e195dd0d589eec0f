/*
 * Builds the settings window as a node tree and ties its controls to commands by name. The window,
 * panel and empty list come first, then the SettingsWindow component, then the rows, whose
 * options, sliders and buttons are stored in that component's fields as they are made. Rows find
 * their list by node name, not by a passed reference, so code outside this window can add rows
 * too, provided the list already exists.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "presentation/GameServicesAccount.h"
#include "presentation/SaveTransferButton.h"
#include "presentation/SceneBuilding.h"
#include "presentation/SettingsView.h"
#include "presentation/SettingsWindow.h"

namespace tt::presentation {

using namespace scenebuild;

namespace {

constexpr const char* kList = "Settings_list";

// A choice of the window: an option bound to one of its commands.
Node* Choice(Scene& scene, Node& controls, Node& window, const std::string& name, const std::string& textKey,
             const char* command) {
  // The spoken key is derived from the node name, while the visible text key is passed separately.
  // Notif_on and Vibro_on can thus both show the text of settings_on and still be announced
  // differently, through settings_Notif_on and settings_Vibro_on. Renaming an option therefore
  // changes the key it looks up.
  Node& option = AddSettingsChoice(scene, controls, name, textKey, "Localization.settings_" + name);
  option.button()->bind(window, command);
  return &option;
}

}  // namespace

Node& AddSettingsRow(Scene& scene, const std::string& name, const std::string& icon, const std::string& captionKey) {
  // The lookup covers the whole scene by name. If the list is not there yet, the row still gets
  // built, but directly under the scene root.
  Node* list = scene.find(kList);
  Node& row = Make(scene, list ? *list : scene.root(), name, "settings-row");
  Node& caption = Make(scene, row, name + "_caption", "settings-caption");
  MakePicture(scene, caption, name + "_icon", "settings-icon", icon);
  MakeTranslated(scene, caption, name + "_text", "settings-text", captionKey);
  // Callers receive the controls box, not the row itself; the row is its parent.
  return Make(scene, row, name + "_controls", "settings-controls");
}

Node& AddSettingsChoice(Scene& scene, Node& controls, const std::string& name, const std::string& textKey,
                        const std::string& spokenKey) {
  Node& option = MakeButton(scene, controls, name, "settings-option", "Mark_off");
  // The mark has to be created before the two labels, because the selection code expects it as the
  // option's first child. The ring picture does not take that place, since MakeButton puts it on
  // the option node itself.
  MakePicture(scene, option, name + "_mark", "settings-mark", "Mark_on");
  MakeTranslated(scene, option, name + "_text", "settings-option-text", textKey);
  MakeSpokenName(scene, option, spokenKey);
  return option;
}

SettingsWindow& BuildSettingsWindow(Scene& scene, Node& windows, Node& cam,
                                    const std::vector<AudioSource*>& soundSources, std::function<void()> onSignedIn) {
  Node& window = Make(scene, windows, "Settings", "window-sliding");
  Node& panel = Make(scene, window, "Settings_panel", "window-panel settings-panel");
  panel.addImage().setPicture("Window");
  MakeTranslated(scene, panel, "Settings_title", "title", "Localization.settings");
  // Must come before the first AddSettingsRow call below, which looks this node up by name.
  Make(scene, panel, kList, "settings-list");

  AudioSource& music = window.addAudio();
  music.setClip("music");
  music.setLoop(true);
  // The component keeps a pointer to the vector, not a copy, so the vector must outlive the
  // window; sources added to it later are seen as well.
  SettingsWindow& settings = window.addComponent<SettingsWindow>(soundSources);
  settings._audio = &music;

  Node& reminders = AddSettingsRow(scene, "Settings_reminders", "Notif_on", "Localization.settings_reminders");
  settings.notif_on = Choice(scene, reminders, window, "Notif_on", "Localization.settings_on", "SettingsWindow.NotifOn");
  settings.notif_off = Choice(scene, reminders, window, "Notif_off", "Localization.settings_off", "SettingsWindow.NotifOFF");
  Node& vibration = AddSettingsRow(scene, "Settings_vibration", "Vibro_on", "Localization.settings_vibration");
  settings.vibro_on = Choice(scene, vibration, window, "Vibro_on", "Localization.settings_on", "SettingsWindow.VibrofOn");
  settings.vibro_off = Choice(scene, vibration, window, "Vibro_off", "Localization.settings_off", "SettingsWindow.VibrofOFF");

  auto slider = [&](const std::string& row, const std::string& name, const std::string& icon, const char* command) {
    Node& controls = AddSettingsRow(scene, row, icon, "Localization.settings_" + name);
    // The helper returned the controls box, so the row is reached through its parent to give it
    // the inline style.
    controls.parent()->setStyle("settings-row settings-row-inline");
    Node& node = Make(scene, controls, name, "settings-slider");
    // The slider reuses the caption's key as its spoken name: Music_slider gives
    // settings_Music_slider for both.
    MakeSpokenName(scene, node, "Localization.settings_" + name);
    Slider& s = node.addSlider();
    // No command is bound yet when the starting value of 1 is set.
    s.setValue(1);
    s.bind(window, command);
    return &s;
  };
  settings.music = slider("Settings_music", "Music_slider", "Music_on", "SettingsWindow.ChangeMusic");
  settings.sound = slider("Settings_sound", "Sound_slider", "Sound_on", "SettingsWindow.ChangeSound");

  Node& language = AddSettingsRow(scene, "Settings_language", "Language", "Localization.settings_language");
  settings.lang_device = Choice(scene, language, window, "Language_device", "Localization.settings_language_device",
                                "SettingsWindow.LanguageDevice");
  settings.lang_english = Choice(scene, language, window, "Language_english", "Localization.settings_language_english",
                                 "SettingsWindow.LanguageEnglish");
  settings.lang_russian = Choice(scene, language, window, "Language_russian", "Localization.settings_language_russian",
                                 "SettingsWindow.LanguageRussian");

  Node& notation = AddSettingsRow(scene, "Settings_notation", "Notation", "Localization.settings_notation");
  settings.notation_letters = Choice(scene, notation, window, "Notation_letters", "Localization.settings_notation_letters",
                                     "SettingsWindow.NotationLetters");
  settings.notation_scientific = Choice(scene, notation, window, "Notation_scientific",
                                        "Localization.settings_notation_scientific", "SettingsWindow.NotationScientific");

  // Signing in and out belong to the game-services layer; the buttons then
  // refresh themselves.
  Node& account = AddSettingsRow(scene, "Settings_account", "Account", "Localization.settings_account");
  // The name serves both the nodes and the text key, so Button_google_in reads
  // Localization.settings_Button_google_in. The button's own picture is left empty and the icon is
  // a child.
  auto accountButton = [&](const std::string& name, const std::string& icon) {
    Node& button = MakeButton(scene, account, name, "settings-google", "");
    MakePicture(scene, button, name + "_icon", "settings-icon", icon);
    MakeTranslated(scene, button, name + "_text", "settings-text", "Localization.settings_" + name);
    return &button;
  };
  settings.btn_google_in = accountButton("Button_google_in", "Account");
  settings.btn_google_out = accountButton("Button_google_out", "Account");
  settings.btn_achievements = accountButton("Button_achievements", "Trophy");
  // The account component sits on the window node because the sign-in and sign-out commands are
  // bound to that node. The callback is moved into it and must not be used here afterwards.
  window.addComponent<GameServicesAccount>(std::move(onSignedIn));
  settings.btn_google_in->button()->bind(window, "GameServicesAccount.SignIn");
  // A second command on the same button, bound after the account one: IfInOut belongs to
  // SettingsWindow, which holds both account buttons.
  settings.btn_google_in->button()->bind(window, "SettingsWindow.IfInOut");
  settings.btn_google_out->button()->bind(window, "GameServicesAccount.SignOut");
  settings.btn_google_out->button()->bind(window, "SettingsWindow.IfInOut");
  settings.btn_achievements->button()->bind(window, "SettingsWindow.AchievementsOpen");
  // Rows are appended in call order, so this one lands below the account row.
  AddSaveTransferRow(scene);

  Node& close = MakeButton(scene, panel, "Settings_close", "close-button", "Close");
  // Closing targets cam, unlike the other commands bound in this function, which target the
  // window.
  close.button()->bind(cam, "GamesManager.CloseSettings");
  return settings;
}

}  // namespace tt::presentation

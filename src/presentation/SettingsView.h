#pragma once
// The settings window's view: a title, a scrolling list of rows (each a
// caption and its controls) and the close button. Other subsystems add their
// settings as rows of their own with AddSettingsRow.

#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace tt {

class SettingsWindow;

namespace presentation {

// Builds the window under `windows` (its node is named "Settings"): its
// volumes reach `soundSources`, its close runs on `cam`, and `onSignedIn`
// runs after each successful sign-in.
SettingsWindow& BuildSettingsWindow(Scene& scene, Node& windows, Node& cam,
                                    const std::vector<AudioSource*>& soundSources, std::function<void()> onSignedIn);

// A new row at the end of the settings list: a caption (an icon and the text
// of `captionKey`) and a box for its controls, which the row returns.
Node& AddSettingsRow(Scene& scene, const std::string& name, const std::string& icon, const std::string& captionKey);

// One option of a row that offers a choice: a ring with its selection mark
// (first child), a short text, and a spoken name that says what a tap does.
Node& AddSettingsChoice(Scene& scene, Node& controls, const std::string& name, const std::string& textKey,
                        const std::string& spokenKey);

}  // namespace presentation
}  // namespace tt

#pragma once
// The language of the game's texts: the one the player chose in the settings,
// or, while the choice is "as the device", Russian on a Russian device and
// English on any other.

#include <string_view>

#include "platform/Services.h"

namespace tt::presentation {

inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kRussian = "Russian";
inline constexpr std::string_view kAsDevice = "device";

// The stored choice: "English", "Russian" or, for anything else, "device".
std::string_view LanguageChoice(const state::Store& store);

// The language the choice and the device's language come to.
std::string_view ShownLanguage(const platform::Services& services);

// Sets the localisation service to the shown language; true when it changed.
bool ApplyLanguage(platform::Services& services);

}  // namespace tt::presentation

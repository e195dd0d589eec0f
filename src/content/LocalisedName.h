#pragma once
// A text of the content in every language of the game.

#include <string>
#include <string_view>

namespace tt::content {

struct LocalisedName {
  std::string en;
  std::string ru;
  const std::string& In(std::string_view languageCode) const { return languageCode == "ru" ? ru : en; }
};

}  // namespace tt::content

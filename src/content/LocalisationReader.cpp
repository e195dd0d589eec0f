// data/i18n/<language>.json: a flat object from localisation key to text.

#include "content/ContentError.h"
#include "content/ContentReaders.h"
#include "content/JsonEntry.h"

namespace tt::content {

// The first value that is not a string, such as a number or a nested object, throws with its key
// as the entry. An empty text passes, and so does an object without keys, which gives an empty
// table.
std::map<std::string, std::string, std::less<>> ReadLocalisationTable(std::string_view text, const std::string& file) {
  const nlohmann::json document = ParseContentJson(text, file);
  if (!document.is_object()) throw ContentError(file, "", "", "not an object from key to text");
  std::map<std::string, std::string, std::less<>> table;
  for (const auto& item : document.items()) {
    if (!item.value().is_string()) throw ContentError(file, item.key(), "", "not a text: " + Quoted(item.value()));
    table.emplace(item.key(), item.value().get<std::string>());
  }
  return table;
}

}  // namespace tt::content

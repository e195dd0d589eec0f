// data/resources.json: {"pictures": {name: how the page draws it, …}, "sounds": {…}}.
// The game only needs the picture names, for the reference check; how a
// picture is drawn is the page's business.

#include <set>
#include <string>

#include "content/ContentError.h"
#include "content/ContentReaders.h"
#include "content/JsonEntry.h"

namespace tt::content {

std::set<std::string, std::less<>> ReadPictureNames(std::string_view text, const std::string& file) {
  const nlohmann::json document = ParseContentJson(text, file);
  if (!document.is_object() || !document.contains("pictures") || !document["pictures"].is_object())
    throw ContentError(file, "", "pictures", "missing or not an object of pictures");
  std::set<std::string, std::less<>> names;
  for (const auto& item : document["pictures"].items()) names.insert(item.key());
  return names;
}

}  // namespace tt::content

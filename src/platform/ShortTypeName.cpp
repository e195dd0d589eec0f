/*
 * Takes a mangled class name apart by its length-prefixed pieces and keeps the last one, giving
 * back the whole input when the pieces don't fit exactly.
 */
#include "platform/ShortTypeName.h"

#include <cctype>
#include <string_view>

namespace tt::platform {

namespace {

// Reads one "<length><identifier>" at `at`; empty when there is none.
std::string_view SourceName(std::string_view text, std::size_t& at) {
  std::size_t length = 0;
  const std::size_t start = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
    length = length * 10 + static_cast<std::size_t>(text[at] - '0');
    // Checked at each digit, so a long run of digits returns here before `length` can overflow.
    if (length > text.size()) return {};
    ++at;
  }
  if (at == start || length == 0 || at + length > text.size()) return {};
  std::string_view name = text.substr(at, length);
  at += length;
  return name;
}

}  // namespace

std::string ShortTypeName(const char* mangled) {
  const std::string_view text(mangled ? mangled : "");
  std::size_t at = 0;
  if (!text.empty() && text[0] != 'N') {
    std::string_view name = SourceName(text, at);
    return !name.empty() && at == text.size() ? std::string(name) : std::string(text);
  }
  // Skips the 'N'. Null or empty input also gets here: the loop doesn't run, `last` stays empty
  // and an empty string comes back.
  at = 1;
  std::string_view last;
  while (at < text.size() && text[at] != 'E') {
    std::string_view name = SourceName(text, at);
    if (name.empty()) return std::string(text);
    last = name;
  }
  if (last.empty() || at + 1 != text.size()) return std::string(text);
  return std::string(last);
}

}  // namespace tt::platform

/*
 * Turns the text of a content file into a JSON document and hands out its fields already checked,
 * so that a reader gets a usable value or a ContentError. ParseContentJson comes first; its
 * document is then wrapped in a JsonEntry, whose constructor checks the shape and the field names.
 * The typed getters go through Require for presence, test type and range, and report through Fail,
 * which adds file, entry and prefix. A JsonEntry refers to the JSON value without copying it, so
 * the document must outlive it and the entries Object makes from it.
 */
#include "content/JsonEntry.h"

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "content/ContentError.h"
#include "content/SuffixNumberText.h"

namespace tt::content {

using nlohmann::json;

json ParseContentJson(std::string_view text, const std::string& file) {
  // One set of keys for each object still open, innermost last. In {"a":{"b":1},"b":2} the inner
  // set is popped before the outer "b" arrives, so the two do not clash.
  std::vector<std::set<std::string>> keysOfOpenObjects;
  std::optional<std::string> repeated;
  const json::parser_callback_t watchKeys = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start: keysOfOpenObjects.emplace_back(); break;
      case json::parse_event_t::object_end: keysOfOpenObjects.pop_back(); break;
      case json::parse_event_t::key:
        // The first repeat is remembered and parsing goes on, so a syntax error further down is
        // reported in its place.
        if (!keysOfOpenObjects.back().insert(parsed.get<std::string>()).second && !repeated)
          repeated = parsed.get<std::string>();
        break;
      default: break;
    }
    // Returning false would drop the value from the document.
    return true;
  };
  json document;
  try {
    document = json::parse(text.begin(), text.end(), watchKeys);
  } catch (const json::parse_error& error) {
    throw ContentError(file, "", "", std::string("not valid JSON: ") + error.what());
  }
  if (repeated) throw ContentError(file, "", "", "key " + Quoted(*repeated) + " given twice in one object");
  return document;
}

std::string Quoted(const json& value) {
  std::string text = value.dump();
  constexpr std::size_t kLongest = 60;  // a message names a value, it does not reprint the file
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "…";
  return text;
}

JsonEntry::JsonEntry(const json& object, std::string file, std::string entry,
                     std::initializer_list<std::string_view> allowed, std::string fieldPrefix)
    : object_(object), file_(std::move(file)), entry_(std::move(entry)), prefix_(std::move(fieldPrefix)) {
  if (!object_.is_object()) {
    // The prefix ends in a dot, cut here so that the error names the field itself: "title."
    // becomes "title".
    std::string where = prefix_.empty() ? std::string() : prefix_.substr(0, prefix_.size() - 1);
    throw ContentError(file_, entry_, where, "not an object: " + Quoted(object_));
  }
  for (const auto& item : object_.items()) {
    bool known = false;
    for (std::string_view name : allowed) known = known || item.key() == name;
    if (!known) Fail(item.key(), "unknown field");
  }
}

void JsonEntry::Fail(std::string_view field, std::string problem) const {
  throw ContentError(file_, entry_, prefix_ + std::string(field), std::move(problem));
}

bool JsonEntry::Has(std::string_view field) const { return object_.contains(field); }

const json& JsonEntry::Require(std::string_view field) const {
  const auto found = object_.find(field);
  if (found == object_.end()) Fail(field, "missing");
  return *found;
}

std::string JsonEntry::Text(std::string_view field) const {
  const json& value = Require(field);
  if (!value.is_string()) Fail(field, "not a text: " + Quoted(value));
  std::string text = value.get<std::string>();
  if (text.empty()) Fail(field, "empty");
  return text;
}

// The value must be in quotes: a bare 100 is refused. The text is returned as written; reading it
// serves the checks alone.
std::string JsonEntry::SuffixNumber(std::string_view field, bool allowZero) const {
  const json& value = Require(field);
  if (!value.is_string()) Fail(field, "not a suffix number: " + Quoted(value) + " (write it as a text)");
  std::string text = value.get<std::string>();
  const auto read = ReadSuffixNumberText(text);
  if (!read) Fail(field, "not a suffix number: " + Quoted(value));
  if (read->zero && !allowZero) Fail(field, "must be above zero: " + Quoted(value));
  return text;
}

float JsonEntry::PositiveSeconds(std::string_view field) const {
  const json& value = Require(field);
  if (!value.is_number()) Fail(field, "not a number: " + Quoted(value));
  const double seconds = value.get<double>();
  // Tested as a double, because casting a value beyond float's range is undefined.
  if (!std::isfinite(seconds) || seconds > std::numeric_limits<float>::max())
    Fail(field, "out of range: " + Quoted(value));
  // Tested after the cast: 1e-60 is above zero as a double but becomes 0.0f.
  if (!(static_cast<float>(seconds) > 0.0f)) Fail(field, "must be above zero: " + Quoted(value));
  return static_cast<float>(seconds);
}

int JsonEntry::Whole(std::string_view field) const {
  const json& value = Require(field);
  // 3.0 is stored as floating point and refused, though its value is whole.
  if (!value.is_number_integer()) Fail(field, "not a whole number: " + Quoted(value));
  // The parser stores 5 as unsigned and -5 as signed. Read as signed, 18446744073709551615 would
  // become -1 and pass the range test.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      Fail(field, "out of range: " + Quoted(value));
  } else {
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
      Fail(field, "out of range: " + Quoted(value));
  }
  return value.get<int>();
}

int JsonEntry::PositiveWhole(std::string_view field) const {
  const int number = Whole(field);
  if (number <= 0) Fail(field, "must be above zero: " + Quoted(Require(field)));
  return number;
}

JsonEntry JsonEntry::Object(std::string_view field, std::initializer_list<std::string_view> allowed) const {
  // The child keeps file and entry and lengthens the prefix, so a bad "en" inside "title" is
  // reported as title.en.
  return JsonEntry(Require(field), file_, entry_, allowed, prefix_ + std::string(field) + ".");
}

}  // namespace tt::content

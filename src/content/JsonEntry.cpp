#include "content/JsonEntry.h"

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "content/ContentError.h"
#include "content/SuffixNumberText.h"

namespace tt::content {

using nlohmann::json;

namespace {

// Where the parser is in the document, one frame per open object or list, so
// that a fault the parser itself finds (a number no type can hold) is named
// like the readers' faults: the entry of a list by its name, and the field
// by its keys from there.
struct OpenValue {
  bool list = false;
  std::string key;   // an object's current key
  std::size_t at = 0;  // a list's elements begun so far
  std::string name;  // an object's own name, once read
};

// The entry and field of the value being read: the outermost list entry
// that is an object, and the keys from there down (list positions left out,
// as the readers name a list of numbers by its field).
std::pair<std::string, std::string> Where(const std::vector<OpenValue>& open) {
  std::size_t from = 0;
  std::string entry;
  for (std::size_t i = 0; i + 1 < open.size(); ++i) {
    if (!open[i].list || open[i + 1].list) continue;
    from = i + 1;
    const std::string list = i > 0 ? open[i - 1].key + " " : std::string();
    entry = !open[from].name.empty() ? open[from].name : list + "entry " + std::to_string(open[i].at);
    break;
  }
  std::string field;
  for (std::size_t i = from; i < open.size(); ++i) {
    if (open[i].list) continue;
    if (!field.empty()) field += ".";
    field += open[i].key;
  }
  return {entry, field};
}

// The number text of the parser's overflow message ("… parsing '1e400'").
std::string OverflowingText(std::string_view message) {
  const std::size_t first = message.find('\'');
  const std::size_t last = message.rfind('\'');
  if (first == std::string_view::npos || last <= first) return std::string(message);
  return std::string(message.substr(first + 1, last - first - 1));
}

// The name a list entry goes by in the readers' messages: its "name", "kind"
// or "view" text, or its "biome" or "level" number ("biome 3"), as the
// reader below takes them.
// Reads a document into a json value and keeps track of where it is, as a
// SAX handler: a fault the parser finds is handed over as a value, never
// thrown, so reading costs no exception handling (which in the web build
// would route every call of the parser through JavaScript).
class ContentReader {
 public:
  explicit ContentReader(json& document) : dom_(document, false) {}

  bool null() { return Scalar(dom_.null()); }
  bool boolean(bool value) { return Scalar(dom_.boolean(value)); }
  bool number_integer(json::number_integer_t value) {
    Name(value);
    return Scalar(dom_.number_integer(value));
  }
  bool number_unsigned(json::number_unsigned_t value) {
    Name(value);
    return Scalar(dom_.number_unsigned(value));
  }
  bool number_float(json::number_float_t value, const json::string_t& text) {
    return Scalar(dom_.number_float(value, text));
  }
  bool string(json::string_t& value) {
    if (NamedByText()) open_.back().name = value;
    return Scalar(dom_.string(value));
  }
  bool binary(json::binary_t& value) { return Scalar(dom_.binary(value)); }
  bool start_object(std::size_t size) {
    keysOfOpenObjects_.emplace_back();
    Begin(false);
    return dom_.start_object(size);
  }
  bool key(json::string_t& key) {
    if (!keysOfOpenObjects_.back().insert(key).second && !repeated_) repeated_ = key;
    open_.back().key = key;
    return dom_.key(key);
  }
  bool end_object() {
    keysOfOpenObjects_.pop_back();
    open_.pop_back();
    return dom_.end_object();
  }
  bool start_array(std::size_t size) {
    Begin(true);
    return dom_.start_array(size);
  }
  bool end_array() {
    open_.pop_back();
    return dom_.end_array();
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    // A number beyond what a double holds (1e400) is the parser's one range
    // fault: no field could take it.
    outOfRange_ = dynamic_cast<const json::out_of_range*>(&error) != nullptr;
    error_ = error.what();
    return false;
  }

  // The first fault met, if any, as the readers' messages put it.
  std::optional<ContentError> Fault(const std::string& file) const {
    if (error_ && outOfRange_) {
      const auto [entry, field] = Where(open_);
      return ContentError(file, entry, field, "out of range: " + OverflowingText(*error_));
    }
    if (error_) return ContentError(file, "", "", "not valid JSON: " + *error_);
    if (repeated_) return ContentError(file, "", "", "key " + Quoted(*repeated_) + " given twice in one object");
    return std::nullopt;
  }

 private:
  void Begin(bool list) {
    if (!open_.empty() && open_.back().list) ++open_.back().at;
    OpenValue value;
    value.list = list;
    open_.push_back(std::move(value));
  }
  bool Scalar(bool accepted) {
    if (!open_.empty() && open_.back().list) ++open_.back().at;
    return accepted;
  }
  bool NamedByText() const {
    if (open_.empty() || open_.back().list || !open_.back().name.empty()) return false;
    const std::string& key = open_.back().key;
    return key == "name" || key == "kind" || key == "view";
  }
  template <typename Whole>
  void Name(Whole value) {
    if (open_.empty() || open_.back().list || !open_.back().name.empty()) return;
    const std::string& key = open_.back().key;
    if (key == "biome" || key == "level") open_.back().name = key + " " + std::to_string(value);
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  std::vector<std::set<std::string>> keysOfOpenObjects_;
  std::vector<OpenValue> open_;
  std::optional<std::string> repeated_;
  std::optional<std::string> error_;
  bool outOfRange_ = false;
};

}  // namespace

json ParseContentJson(std::string_view text, const std::string& file) {
  json document;
  ContentReader reader(document);
  json::sax_parse(text.begin(), text.end(), &reader);
  if (auto fault = reader.Fault(file)) throw *fault;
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
  // A whole number beyond 64 bits reaches here as a real number.
  if (value.is_number_float() && std::abs(value.get<double>()) > std::numeric_limits<int>::max() &&
      value.get<double>() == std::trunc(value.get<double>()))
    Fail(field, "out of range: " + Quoted(value));
  if (!value.is_number_integer()) Fail(field, "not a whole number: " + Quoted(value));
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

/*
 * Reads loosely typed command arguments as the types operations expect, and runs commands and
 * reads fields by name from two sorted maps. invoke checks the name, then the component on the
 * target, then the argument count, and hands over to the entry's call function, which converts the
 * arguments through args::read and runs the operation only if all could be read. readField finds
 * its entry through fieldFor, and fieldText turns what it returns into text. A failure comes back
 * as a CommandResult with an error text.
 */
#include "platform/Commands.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/Scene.h"
#include "state/IntegerText.h"

namespace tt::platform {

std::string describeArg(const CommandArg& arg) {
  struct Describe {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    // fmt writes the shortest text that reads back as the same float: 2.5 gives "2.5", where
    // std::to_string would give "2.500000".
    std::string operator()(float f) const { return fmt::format("{}", f); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(Node* n) const { return n ? n->name() : "null"; }
  };
  return std::visit(Describe{}, arg);
}

std::string_view argTypeName(ArgType type) {
  switch (type) {
    case ArgType::Bool:
      return "bool";
    case ArgType::Int:
      return "int";
    case ArgType::Float:
      return "float";
    case ArgType::String:
      return "string";
    case ArgType::Node:
      return "node";
  }
  return "?";
}

namespace args {

namespace {
// Equal sizes are checked first because std::equal takes only the start of b and would run past a
// shorter one. The casts matter because std::tolower is undefined for negative char values.
bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}
}  // namespace

bool read(const CommandArg& arg, Scene&, bool& out) {
  if (auto* b = std::get_if<bool>(&arg)) {
    out = *b;
    return true;
  }
  // Only 0 and 1 count as a bool; 2 is refused, and so is a float, even 1.0.
  if (auto* i = std::get_if<int>(&arg); i && (*i == 0 || *i == 1)) {
    out = *i == 1;
    return true;
  }
  if (auto* s = std::get_if<std::string>(&arg)) {
    std::string_view t = trimmed(*s);
    if (equalsNoCase(t, "true") || t == "1") {
      out = true;
      return true;
    }
    if (equalsNoCase(t, "false") || t == "0") {
      out = false;
      return true;
    }
  }
  return false;
}

bool read(const CommandArg& arg, Scene&, int& out) {
  if (auto* i = std::get_if<int>(&arg)) {
    out = *i;
    return true;
  }
  if (auto* f = std::get_if<float>(&arg)) {
    // 12.0 becomes 12 and 12.5 is refused. NaN fails the first test, as it never equals itself;
    // the limit, a little under the largest int 2147483647, refuses infinity and keeps the cast
    // defined.
    if (*f != std::trunc(*f) || std::abs(*f) > 2.0e9f) return false;
    out = static_cast<int>(*f);
    return true;
  }
  if (auto* s = std::get_if<std::string>(&arg)) {
    std::string_view t = trimmed(*s);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    const std::optional<int> read = state::ReadInteger(t);
    if (read) out = *read;
    return read.has_value();
  }
  return false;
}

bool read(const CommandArg& arg, Scene&, float& out) {
  if (auto* f = std::get_if<float>(&arg)) {
    out = *f;
    return true;
  }
  if (auto* i = std::get_if<int>(&arg)) {
    out = static_cast<float>(*i);
    return true;
  }
  if (auto* s = std::get_if<std::string>(&arg)) {
    std::string_view t = trimmed(*s);
    // fast_float::from_chars by default refuses a leading plus, so it is dropped here.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    auto [end, ec] = fast_float::from_chars(t.data(), t.data() + t.size(), out);
    // The whole text must be used up: for "2.5x" parsing stops at the x and the read fails. `out`
    // already holds 2.5 by then, so callers must go by the result alone.
    return ec == std::errc() && end == t.data() + t.size();
  }
  return false;
}

// A node is refused rather than passed as its name; the other kinds are written out, so 12 arrives
// as "12" and an empty argument as an empty text.
bool read(const CommandArg& arg, Scene&, std::string& out) {
  if (std::holds_alternative<Node*>(arg)) return false;
  out = describeArg(arg);
  return true;
}

// An empty argument and the text "null" both succeed with a null pointer, so an operation taking a
// node can be handed null. A path that finds nothing fails instead, which keeps a mistyped path
// from passing as null.
bool read(const CommandArg& arg, Scene& scene, Node*& out) {
  if (auto* n = std::get_if<Node*>(&arg)) {
    out = *n;
    return true;
  }
  if (std::holds_alternative<std::monostate>(arg)) {
    out = nullptr;
    return true;
  }
  if (auto* s = std::get_if<std::string>(&arg)) {
    std::string_view t = trimmed(*s);
    if (t == "null") {
      out = nullptr;
      return true;
    }
    out = scene.findPath(t);
    return out != nullptr;
  }
  return false;
}

}  // namespace args

// Adding a name again replaces its earlier entry.
void Commands::addCommandEntry(std::string name, Entry entry) { commands_[std::move(name)] = std::move(entry); }

void Commands::addFieldEntry(std::string name, Field field) { fields_[std::move(name)] = std::move(field); }

namespace {
std::string componentOf(std::string_view name) {
  std::size_t dot = name.find('.');
  return std::string(dot == std::string_view::npos ? std::string_view() : name.substr(0, dot));
}

std::string paramList(const std::vector<ArgType>& params) {
  std::string list;
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (i) list += ", ";
    list += argTypeName(params[i]);
  }
  return list;
}
}  // namespace

CommandResult Commands::badArgument(std::string_view command, std::size_t index, const CommandArg& given,
                                    ArgType expected) {
  return CommandResult::failure(fmt::format("{} argument {}: cannot read \"{}\" as {}", command, index + 1,
                                            describeArg(given), argTypeName(expected)));
}

CommandResult Commands::invoke(Node& target, std::string_view command, std::span<const CommandArg> arguments) const {
  auto it = commands_.find(command);
  if (it == commands_.end()) {
    const std::string component = componentOf(command);
    if (component.empty()) {
      return CommandResult::failure(fmt::format("unknown command \"{}\" (commands are Component.Operation)", command));
    }
    // The dot belongs to the prefix so that "Obj" does not match "ObjectBehaviour.MoreObj".
    // `command` starts with this prefix, so cutting off its length below leaves the operation's
    // name.
    const std::string prefix = component + ".";
    const bool knownComponent = std::any_of(commands_.begin(), commands_.end(),
                                            [&](const auto& e) { return e.first.starts_with(prefix); });
    if (knownComponent) {
      return CommandResult::failure(
          fmt::format("unknown operation \"{}\" of {}", command.substr(prefix.size()), component));
    }
    return CommandResult::failure(fmt::format("unknown command \"{}\"", command));
  }
  const Entry& entry = it->second;
  Component* component = entry.find(target);
  if (!component) {
    return CommandResult::failure(fmt::format("{} has no {} (for {})", target.name(), componentOf(command), command));
  }
  // The count must match before the call: callWith indexes `given` once per parameter without
  // checking its size.
  if (arguments.size() != entry.params.size()) {
    return CommandResult::failure(fmt::format("{} takes {} argument(s) ({}), got {}", command, entry.params.size(),
                                              paramList(entry.params), arguments.size()));
  }
  return entry.call(entry.operation, *component, arguments, target.scene(), command);
}

// A name with a dot is looked up directly. A bare name is compared with the part after the dot of
// the keys in sorted order, and the first match whose component the target has wins: with
// "Image.size" and "Label.size" both present on a node, "size" reads the image's. On success
// `component` is set and the result points into fields_; on failure `error` is set and the result
// is null.
const Commands::Field* Commands::fieldFor(Node& target, std::string_view name, Component*& component,
                                          std::string& error) const {
  if (name.find('.') != std::string_view::npos) {
    auto it = fields_.find(name);
    if (it == fields_.end()) {
      error = fmt::format("unknown field \"{}\"", name);
      return nullptr;
    }
    component = it->second.find(target);
    if (!component) {
      error = fmt::format("{} has no {} (for {})", target.name(), componentOf(name), name);
      return nullptr;
    }
    return &it->second;
  }
  bool known = false;
  for (const auto& [key, field] : fields_) {
    std::size_t dot = key.find('.');
    if (std::string_view(key).substr(dot + 1) != name) continue;
    known = true;
    if (Component* c = field.find(target)) {
      component = c;
      return &field;
    }
  }
  error = known ? fmt::format("{} has no component with the field \"{}\"", target.name(), name)
                : fmt::format("unknown field \"{}\"", name);
  return nullptr;
}

CommandResult Commands::readField(Node& target, std::string_view name) const {
  Component* component = nullptr;
  std::string error;
  const Field* field = fieldFor(target, name, component, error);
  if (!field) return CommandResult::failure(std::move(error));
  CommandResult result;
  result.value = field->read(field->getter, *component);
  return result;
}

CommandResult Commands::fieldText(Node& target, std::string_view name) const {
  CommandResult result = readField(target, name);
  if (!result.ok) return result;
  // `node` points into result.value, so it must not be used once the label's text is assigned
  // there.
  if (auto* node = std::get_if<Node*>(&result.value)) {
    if (!*node) return CommandResult::failure(fmt::format("field \"{}\" of {} is not set", name, target.name()));
    if (!(*node)->label()) {
      return CommandResult::failure(fmt::format("field \"{}\" of {} is {}, which has no label", name, target.name(),
                                                (*node)->name()));
    }
    result.value = (*node)->label()->text();
    return result;
  }
  result.value = describeArg(result.value);
  return result;
}

bool Commands::has(std::string_view command) const { return commands_.find(command) != commands_.end(); }

std::vector<std::string> Commands::commandNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : commands_) names.push_back(name);
  return names;
}

std::vector<std::string> Commands::fieldNames() const {
  std::vector<std::string> names;
  for (const auto& [name, field] : fields_) names.push_back(name);
  return names;
}

std::string Commands::signature(std::string_view command) const {
  auto it = commands_.find(command);
  if (it == commands_.end()) return {};
  return fmt::format("{}({})", command, paramList(it->second.params));
}

}  // namespace tt::platform

#pragma once
// One argument of a command: a typed value, or text that the registry reads
// as the type the operation expects (so the console can pass "12", "true" or
// a node path).

#include <string>
#include <variant>

namespace tt::platform {

class Node;

using CommandArg = std::variant<std::monostate, bool, int, float, std::string, Node*>;

// The argument as text, for messages and the console ("12", "true", a node's name).
std::string describeArg(const CommandArg& arg);

}  // namespace tt::platform

#pragma once
// Look-ups in the content's lists numbered from 1 and named "Card_<n>"
// (producers and cards share that naming), so each list answers by number
// and by name the same way.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "state/IntegerText.h"

namespace tt::content {

// Entry `number` (1 = the first); throws for a number outside the list.
template <class Entry>
const Entry& NumberedEntry(const std::vector<Entry>& entries, int number, std::string_view what) {
  if (number < 1 || number > static_cast<int>(entries.size()))
    throw std::out_of_range("no " + std::string(what) + " number " + std::to_string(number));
  return entries[static_cast<std::size_t>(number - 1)];
}

// The entry whose name is exactly `name` ("Card_7"), or nullptr: "Card_07"
// reads as 7 but names nothing.
template <class Entry>
const Entry* EntryNamed(const std::vector<Entry>& entries, std::string_view name) {
  constexpr std::string_view prefix = "Card_";
  if (!name.starts_with(prefix)) return nullptr;
  const std::optional<int> number = state::ReadInteger(name.substr(prefix.size()));
  if (!number || *number < 1 || *number > static_cast<int>(entries.size())) return nullptr;
  const Entry& entry = entries[static_cast<std::size_t>(*number - 1)];
  return entry.name == name ? &entry : nullptr;
}

}  // namespace tt::content

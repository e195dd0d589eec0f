#pragma once
// Reading which section a scrolled list was told to show (Scroll::reveal).

#include <string>

#include "platform/Node.h"

namespace tt::testing {

// The name of the list's child with this id ("" for none).
inline std::string SectionNamed(const Node& list, NodeId id) {
  for (const auto& child : list.children())
    if (child->id() == id) return child->name();
  return {};
}

}  // namespace tt::testing

#include "state/StoreContents.h"

#include <bit>
#include <cstdint>

namespace tt::state {

bool sameFloat(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool operator==(const StoreContents& a, const StoreContents& b) {
  if (a.ints != b.ints || a.strings != b.strings || a.floats.size() != b.floats.size()) return false;
  for (const auto& [key, value] : a.floats) {
    auto it = b.floats.find(key);
    if (it == b.floats.end() || !sameFloat(value, it->second)) return false;
  }
  return true;
}

}  // namespace tt::state

/*
 * Compares store contents, floats by bit pattern and the rest by value. The float maps must match
 * in size first, so finding each of a's floats in b proves that b has no extra ones.
 */
#include "state/StoreContents.h"

#include <cstdint>
#include <cstring>

namespace tt::state {

// memcpy, not std::bit_cast: the web build's library lacks <bit>'s bit_cast.
bool sameFloat(float a, float b) {
  std::uint32_t x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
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

/*
 * Turns 32-bit draws, from the engine or an injected source, into evenly spread integers and
 * floats.
 */
#include "platform/Random.h"

#include <algorithm>
#include <limits>

namespace tt::platform {

namespace {
constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
}

void Random::seed(std::uint32_t seed) { engine_.seed(seed); }

std::uint32_t Random::next() { return source_ ? source_() : static_cast<std::uint32_t>(engine_()); }

int Random::range(int a, int b) {
  // No draw is spent here, whereas the float version spends one even for equal ends.
  if (a == b) return a;
  // n values from `low`: a … b−1, or b+1 … a when b < a.
  const std::int64_t low = a < b ? a : static_cast<std::int64_t>(b) + 1;
  const std::uint64_t n = static_cast<std::uint64_t>(a < b ? static_cast<std::int64_t>(b) - a
                                                           : static_cast<std::int64_t>(a) - b);
  // Rejection keeps every value equally likely.
  const std::uint64_t span = std::uint64_t{1} << 32;
  // For n = 6, 2^32 leaves 4 over, so limit is 4294967292 and the top 4 draws are thrown back;
  // kept, they would favour the first 4 results.
  const std::uint64_t limit = span - span % n;
  std::uint64_t x;
  do {
    x = next();
  } while (x >= limit);
  return static_cast<int>(low + static_cast<std::int64_t>(x % n));
}

float Random::range(float a, float b) {
  const std::uint32_t x = next();
  if (x == 0) return a;
  if (x == kMax) return b;
  const double u = static_cast<double>(x) / static_cast<double>(kMax);
  const float value = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * u);
  // Rounding to float could step just past an end.
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

}  // namespace tt::platform

/*
 * Accepts a seconds argument only when the entire word is one finite number that is not negative.
 */
#include "app/sim/ConsoleValues.h"

#include <fast_float/fast_float.h>

#include <cmath>

namespace tt::sim {

std::optional<double> readSeconds(std::string_view word, bool plusAllowed) {
  if (plusAllowed && !word.empty() && word.front() == '+') word.remove_prefix(1);
  double value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = fast_float::from_chars(word.data(), end, value);
  // The isfinite test is needed because from_chars also parses "inf" and "nan"; "1.5s" fails
  // because ptr stops at the s.
  if (word.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

}  // namespace tt::sim

/*
 * Bounds a suffix by code points, settling short and very long texts from the byte count alone.
 */
#include "numbers/SuffixSplit.h"

namespace tt::numbers::detail {

bool AtMostTenCodePoints(std::string_view suffix) noexcept {
  constexpr std::size_t kLongest = 10;
  if (suffix.size() <= kLongest) return true;
  // Ten code points take at most 40 bytes, so 41 must hold an eleventh.
  if (suffix.size() > 4 * kLongest) return false;
  std::size_t count = 0;
  for (std::size_t i = 0; i < suffix.size(); ++count) {
    ++i;
    for (int k = 0; k < 3 && i < suffix.size() && (static_cast<unsigned char>(suffix[i]) & 0xC0) == 0x80; ++k) ++i;
  }
  return count <= kLongest;
}

}  // namespace tt::numbers::detail

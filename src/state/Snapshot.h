#pragma once
// The snapshot form of a store: every entry in one versioned text, which the
// web build keeps in the page's storage. Reading checks the whole text first,
// so a cut or damaged snapshot gives an error and never a partial store.
//
// Format (UTF-8, lines end with LF):
//   tuber-store 1                 header with the format version
//   save 42                       generation: counts saves, newest wins; it
//                                   wraps after the largest 64-bit number
//   i<TAB>key<TAB>-12             one line per entry, sorted by kind then key;
//   f<TAB>key<TAB>0.1               kinds i(nt), f(loat), s(tring); floats in
//   s<TAB>key<TAB>text              the shortest text that reads back exactly
//   end 3 1a2b3c4d                entry count and CRC-32 of all text before it
// Keys and texts escape backslash, tab, LF and CR as \\ \t \n \r and every
// other control byte or byte that is not valid UTF-8 as \xHH, so the text
// survives any UTF-8 string channel.

#include <cstdint>
#include <string>
#include <string_view>

#include "state/Result.h"
#include "state/StoreContents.h"

namespace tt::state {

inline constexpr int kSnapshotVersion = 1;

struct Snapshot {
  StoreContents contents;
  std::uint64_t generation = 0;
};

// Whether generation `a` was written after `b`. Consecutive saves differ by
// one, so the comparison goes round the counter: after the largest number
// comes 0, and 0 still reads as the newer one.
constexpr bool isNewerGeneration(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t ahead = a - b;
  return ahead != 0 && ahead < (std::uint64_t{1} << 63);
}

std::string writeSnapshot(const StoreContents& contents, std::uint64_t generation = 0);

Result<Snapshot> readSnapshot(std::string_view text);

// Replaces `target` with the snapshot's entries; on failure `target` is left
// exactly as it was.
Status restoreSnapshot(std::string_view text, StoreContents& target);

}  // namespace tt::state

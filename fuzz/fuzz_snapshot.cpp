// Any bytes as a saved snapshot: restoring never crashes, a failed restore
// leaves the target alone, and a snapshot that restores writes back to one
// that restores to an equal store. Each input is tried as it stands and, so
// that the fuzzer gets past the check sum into the entry parser, once more as
// the text before an end line that the harness completes itself.
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "state/Crc32.h"
#include "state/Snapshot.h"

namespace {

using namespace tt::state;

void check(std::string_view text) {
  StoreContents target;
  target.ints.emplace("untouched", 1);
  const Status restored = restoreSnapshot(text, target);
  if (!restored) {
    if (target.size() != 1 || target.ints.at("untouched") != 1) std::abort();
    return;
  }
  const Result<Snapshot> first = readSnapshot(text);
  if (!first || !(first->contents == target)) std::abort();
  const std::string written = writeSnapshot(first->contents, first->generation);
  const Result<Snapshot> second = readSnapshot(written);
  if (!second || !(second->contents == first->contents) || second->generation != first->generation) std::abort();
  // Written snapshots are canonical: writing again gives the same text.
  if (writeSnapshot(second->contents, second->generation) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(text);

  // The input as header and entries; the entry count guessed from its lines.
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  std::string completed(text);
  completed += fmt::format("end {} {:08x}\n", lines >= 2 ? lines - 2 : 0, crc32(text));
  check(completed);
  return 0;
}

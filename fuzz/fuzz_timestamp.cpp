// Any bytes as a saved time stamp: parsing never crashes, and whatever parses
// writes back to a text that parses to the same moment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "state/TimeStamp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tt::state;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = parseTimeStamp(text);
  if (!parsed) return 0;
  if (!isValid(*parsed) || parsed->millisecond != 0) std::abort();
  const std::string again = formatTimeStamp(*parsed);
  // The accepted form is exactly the written one.
  if (again != text) std::abort();
  const auto reparsed = parseTimeStamp(again);
  if (!reparsed || !(*reparsed == *parsed)) std::abort();
  if (!(fromCivilMilliseconds(toCivilMilliseconds(*parsed)) == *parsed)) std::abort();
  return 0;
}

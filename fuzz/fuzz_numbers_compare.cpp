// IsMoney on any two texts: reflexive and total (so no NaN ever reaches a
// comparison), and both plain-number readers agree on each operand.

#include "numbers/ForConvertNumbers.h"
#include "numbers_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [a, b] = numbers_fuzz::Split(data, size);
  numbers_fuzz::CheckScanners(a);
  numbers_fuzz::CheckScanners(b);
  const bool ab = tt::ForConvertNumbers::IsMoney(a, b);
  const bool ba = tt::ForConvertNumbers::IsMoney(b, a);
  if (!ab && !ba) numbers_fuzz::Fail("neither is at least the other", a, b, {});
  if (!tt::ForConvertNumbers::IsMoney(a, a)) numbers_fuzz::Fail("not at least itself", a, a, {});
  return 0;
}

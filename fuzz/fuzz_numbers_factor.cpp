// ConvertNumbersFactor on any two texts: no crash, no hang, a short
// re-readable result, the same answer when asked twice.

#include <string>

#include "numbers/ForConvertNumbers.h"
#include "numbers_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [a, b] = numbers_fuzz::Split(data, size);
  const std::string result = tt::ForConvertNumbers::ConvertNumbersFactor(a, b);
  numbers_fuzz::CheckLettered(a, b, result);
  if (result != tt::ForConvertNumbers::ConvertNumbersFactor(a, b)) numbers_fuzz::Fail("not repeatable", a, b, result);
  return 0;
}

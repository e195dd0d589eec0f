// FormatMoney on any two texts: no crash, no hang, a short re-readable result,
// normalised unless negative, and the same answer when asked twice.

#include <cstdlib>
#include <string>

#include "numbers/ForConvertNumbers.h"
#include "numbers_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [a, b] = numbers_fuzz::Split(data, size);
  const std::string result = tt::ForConvertNumbers::FormatMoney(a, b);
  numbers_fuzz::CheckLettered(a, b, result);
  if (result != tt::ForConvertNumbers::FormatMoney(a, b)) numbers_fuzz::Fail("not repeatable", a, b, result);
  const auto scan = tt::numbers::ScanPlainNumber(result);
  // 1000 is the display form of a mantissa just below it ("999.9999K").
  if (result[0] != '-' && scan.value > 1000.0f) numbers_fuzz::Fail("not normalised", a, b, result);
  // Subtracting a text from itself.
  const std::string self = "-" + std::string(b);
  if (tt::ForConvertNumbers::FormatMoney(self, b) != "0") numbers_fuzz::Fail("x - x is not 0", self, b, {});
  return 0;
}

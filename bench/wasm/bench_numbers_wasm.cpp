// ns per operation of the suffix-number operations in the WebAssembly build,
// timed with the steady clock over the same operands as the native
// benchmark (run under Node: node --no-experimental-fetch bench_numbers_wasm.js).

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "../numbers_digest.h"
#include "../numbers_operands.h"
#include "numbers/ForConvertNumbers.h"

namespace {

using bench_numbers::OperandPair;
using tt::ForConvertNumbers;

volatile std::size_t sink = 0;

template <typename Operation>
double NanosecondsPerOperation(const std::vector<OperandPair>& pairs, Operation operation) {
  using Clock = std::chrono::steady_clock;
  // Warm up, then repeat whole passes until at least half a second has gone.
  for (const OperandPair& p : pairs) sink = sink + operation(p);
  long passes = 0;
  const auto start = Clock::now();
  auto now = start;
  do {
    for (int i = 0; i < 20; ++i, ++passes)
      for (const OperandPair& p : pairs) sink = sink + operation(p);
    now = Clock::now();
  } while (now - start < std::chrono::milliseconds(500));
  const double ns = std::chrono::duration<double, std::nano>(now - start).count();
  return ns / (static_cast<double>(passes) * static_cast<double>(pairs.size()));
}

}  // namespace

int main() {
  const bench_numbers::OperandSets sets = bench_numbers::MakeOperandSets();
  std::printf("result digest %016" PRIx64 "\n", bench_numbers::ResultDigest(sets));
  std::printf("%-24s %10s\n", "operation", "ns/op");
  std::printf("%-24s %10.1f\n", "FormatMoney", NanosecondsPerOperation(sets.add, [](const OperandPair& p) {
                return ForConvertNumbers::FormatMoney(p.first, p.second).size();
              }));
  std::printf("%-24s %10.1f\n", "IsMoney", NanosecondsPerOperation(sets.compare, [](const OperandPair& p) {
                return static_cast<std::size_t>(ForConvertNumbers::IsMoney(p.first, p.second));
              }));
  std::printf("%-24s %10.1f\n", "ConvertNumbersFactor", NanosecondsPerOperation(sets.multiply, [](const OperandPair& p) {
                return ForConvertNumbers::ConvertNumbersFactor(p.first, p.second).size();
              }));
  std::printf("%-24s %10.1f\n", "ConvertNumbersDivision", NanosecondsPerOperation(sets.divide, [](const OperandPair& p) {
                return ForConvertNumbers::ConvertNumbersDivision(p.first, p.second, p.isFloatReturn,
                                                                 p.withoutLetters, p.returnInt)
                    .size();
              }));
  return 0;
}

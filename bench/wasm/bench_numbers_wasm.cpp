// ns per operation of the suffix-number operations in the WebAssembly build,
// timed with the steady clock over the same operands as the native
// benchmark, beside the same two baselines (run under Node:
// node --no-experimental-fetch bench_numbers_wasm.js).

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "../naive_numbers.h"
#include "../numbers_digest.h"
#include "../numbers_operands.h"
#include "../plain_numbers.h"
#include "numbers/ForConvertNumbers.h"

namespace {

using bench_numbers::OperandPair;
using Clock = std::chrono::steady_clock;

volatile std::size_t sink = 0;

// Whole passes over the pairs until at least `least` has gone; ns per pair.
template <typename Operation>
double TimedPasses(const std::vector<OperandPair>& pairs, Operation operation, std::chrono::milliseconds least) {
  long passes = 0;
  const auto start = Clock::now();
  auto now = start;
  do {
    for (const OperandPair& p : pairs) sink = sink + operation(p);
    ++passes;
    now = Clock::now();
  } while (now - start < least);
  const double ns = std::chrono::duration<double, std::nano>(now - start).count();
  return ns / (static_cast<double>(passes) * static_cast<double>(pairs.size()));
}

// The engine first runs code from its baseline compiler and swaps in the
// optimised code once a function is hot, so the passes of the first quarter
// second are not timed. Then the median of five timed rounds.
template <typename Operation>
double NanosecondsPerOperation(const std::vector<OperandPair>& pairs, Operation operation) {
  TimedPasses(pairs, operation, std::chrono::milliseconds(250));
  double rounds[5];
  for (double& r : rounds) r = TimedPasses(pairs, operation, std::chrono::milliseconds(150));
  std::sort(rounds, rounds + 5);
  return rounds[2];
}

template <typename Fast, typename Naive, typename Plain>
void Report(const char* name, const std::vector<OperandPair>& pairs, Fast fast, Naive naive, Plain plain) {
  const double f = NanosecondsPerOperation(pairs, fast);
  const double n = NanosecondsPerOperation(pairs, naive);
  const double p = NanosecondsPerOperation(pairs, plain);
  std::printf("%-24s %8.1f %12.1f %7.1fx %12.1f %7.1fx\n", name, f, n, n / f, p, p / f);
}

}  // namespace

int main() {
  using naive::NaiveConvertNumbers;
  using plain::PlainConvertNumbers;
  using tt::ForConvertNumbers;
  const bench_numbers::OperandSets sets = bench_numbers::MakeOperandSets();
  std::printf("result digest %016" PRIx64 "\n", bench_numbers::ResultDigest(sets));
  std::printf("%-24s %8s %12s %8s %12s %8s\n", "operation", "ns/op", "naive ns/op", "ratio", "plain ns/op", "ratio");
  Report(
      "FormatMoney", sets.add,
      [](const OperandPair& p) { return ForConvertNumbers::FormatMoney(p.first, p.second).size(); },
      [](const OperandPair& p) { return NaiveConvertNumbers::FormatMoney(p.first, p.second).size(); },
      [](const OperandPair& p) { return PlainConvertNumbers::FormatMoney(p.first, p.second).size(); });
  Report(
      "IsMoney", sets.compare,
      [](const OperandPair& p) { return static_cast<std::size_t>(ForConvertNumbers::IsMoney(p.first, p.second)); },
      [](const OperandPair& p) { return static_cast<std::size_t>(NaiveConvertNumbers::IsMoney(p.first, p.second)); },
      [](const OperandPair& p) { return static_cast<std::size_t>(PlainConvertNumbers::IsMoney(p.first, p.second)); });
  Report(
      "ConvertNumbersFactor", sets.multiply,
      [](const OperandPair& p) { return ForConvertNumbers::ConvertNumbersFactor(p.first, p.second).size(); },
      [](const OperandPair& p) { return NaiveConvertNumbers::ConvertNumbersFactor(p.first, p.second).size(); },
      [](const OperandPair& p) { return PlainConvertNumbers::ConvertNumbersFactor(p.first, p.second).size(); });
  Report(
      "ConvertNumbersDivision", sets.divide,
      [](const OperandPair& p) {
        return ForConvertNumbers::ConvertNumbersDivision(p.first, p.second, p.isFloatReturn, p.withoutLetters,
                                                         p.returnInt)
            .size();
      },
      [](const OperandPair& p) {
        return NaiveConvertNumbers::ConvertNumbersDivision(p.first, p.second, p.isFloatReturn, p.withoutLetters,
                                                           p.returnInt)
            .size();
      },
      [](const OperandPair& p) {
        return PlainConvertNumbers::ConvertNumbersDivision(p.first, p.second, p.isFloatReturn, p.withoutLetters,
                                                           p.returnInt)
            .size();
      });
  return 0;
}

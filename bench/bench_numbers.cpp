// ns per operation of the four suffix-number operations against two
// baselines over the same fixed operand set: the straightforward rules
// (naive_numbers.h), which must give the same text for every pair before
// anything is timed, and the plain strtof/snprintf way (plain_numbers.h),
// whose few differing pairs are counted and printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include <cinttypes>

#include "naive_numbers.h"
#include "numbers/ForConvertNumbers.h"
#include "numbers_digest.h"
#include "numbers_operands.h"
#include "plain_numbers.h"
#include "summary_reporter.h"

namespace {

using bench_numbers::OperandPair;
using naive::NaiveConvertNumbers;
using plain::PlainConvertNumbers;
using tt::ForConvertNumbers;

// The checks, the result digest and the timed runs all draw on this one set, so what is timed is
// what was compared. The static local is built on the first call, which main makes before any
// benchmark starts, so building it costs no measured time.
const bench_numbers::OperandSets& Sets() {
  static const bench_numbers::OperandSets sets = bench_numbers::MakeOperandSets();
  return sets;
}

// These wrappers give every operation the same signature, a single OperandPair, so VerifySame,
// CountDifferent and Run can take any of them. The pair's three flags matter to division alone.
std::string FastAdd(const OperandPair& p) { return ForConvertNumbers::FormatMoney(p.first, p.second); }
std::string NaiveAdd(const OperandPair& p) { return NaiveConvertNumbers::FormatMoney(p.first, p.second); }
bool FastCompare(const OperandPair& p) { return ForConvertNumbers::IsMoney(p.first, p.second); }
bool NaiveCompare(const OperandPair& p) { return NaiveConvertNumbers::IsMoney(p.first, p.second); }
std::string FastMultiply(const OperandPair& p) { return ForConvertNumbers::ConvertNumbersFactor(p.first, p.second); }
std::string NaiveMultiply(const OperandPair& p) {
  return NaiveConvertNumbers::ConvertNumbersFactor(p.first, p.second);
}
// The flags are passed by position and a swap would still compile, so keep their order the same in
// the fast, naive and plain wrappers.
std::string FastDivide(const OperandPair& p) {
  return ForConvertNumbers::ConvertNumbersDivision(p.first, p.second, p.isFloatReturn, p.withoutLetters, p.returnInt);
}
std::string NaiveDivide(const OperandPair& p) {
  return NaiveConvertNumbers::ConvertNumbersDivision(p.first, p.second, p.isFloatReturn, p.withoutLetters,
                                                     p.returnInt);
}

std::string PlainAdd(const OperandPair& p) { return PlainConvertNumbers::FormatMoney(p.first, p.second); }
bool PlainCompare(const OperandPair& p) { return PlainConvertNumbers::IsMoney(p.first, p.second); }
std::string PlainMultiply(const OperandPair& p) {
  return PlainConvertNumbers::ConvertNumbersFactor(p.first, p.second);
}
std::string PlainDivide(const OperandPair& p) {
  return PlainConvertNumbers::ConvertNumbersDivision(p.first, p.second, p.isFloatReturn, p.withoutLetters,
                                                     p.returnInt);
}

// Pairs on which the plain baseline's text differs; the first few are shown.
template <typename Fast, typename Plain>
std::size_t CountDifferent(const char* name, const std::vector<OperandPair>& pairs, Fast fast, Plain plain) {
  std::size_t different = 0;
  for (const OperandPair& p : pairs) {
    // The fast result is the reference here: main has already found it equal to the naive one on
    // these pairs, so a difference belongs to the plain way.
    const auto a = fast(p);
    const auto b = plain(p);
    if (a == b) continue;
    // Every difference is counted but just the first two are printed: with five differing pairs,
    // two lines appear and the total says 5.
    if (++different <= 2) {
      // a is declared const auto, so for IsMoney its type is const bool. A test against plain bool
      // would fail and send a bool into the c_str() branch, which would not compile.
      if constexpr (std::is_same_v<decltype(a), const bool>)
        std::printf("  plain %s differs on [%s] [%s]: %d, plain %d\n", name, p.first.c_str(), p.second.c_str(), a, b);
      else
        std::printf("  plain %s differs on [%s] [%s] flags %d%d%d: [%s], plain [%s]\n", name, p.first.c_str(),
                    p.second.c_str(), p.isFloatReturn, p.withoutLetters, p.returnInt, a.c_str(), b.c_str());
    }
  }
  std::printf("plain %s differs on %zu of %zu pairs\n", name, different, pairs.size());
  return different;
}

// Aborts at the first pair whose results differ, so no caller has to check a return value. Text is
// compared exactly, trailing space included: "5" and "5 " count as different.
template <typename Fast, typename Slow>
void VerifySame(const char* name, const std::vector<OperandPair>& pairs, Fast fast, Slow slow) {
  for (const OperandPair& p : pairs) {
    const auto a = fast(p);
    const auto b = slow(p);
    if (a != b) {
      std::fprintf(stderr, "%s differs on [%s] [%s] flags %d%d%d\n", name, p.first.c_str(), p.second.c_str(),
                   p.isFloatReturn, p.withoutLetters, p.returnInt);
      std::abort();
    }
  }
}

// Operation is a template argument rather than a run-time pointer, so the compiler knows the
// callee and may inline it. One timed iteration walks the whole pair list, so the raw time is per
// pass, not per operation.
template <auto Operation>
void Run(benchmark::State& state, const std::vector<OperandPair>& pairs) {
  for (auto _ : state)
    for (const OperandPair& p : pairs) {
      // The result lives and dies inside the loop, so building and freeing a returned string is
      // part of the measured time. DoNotOptimize keeps the compiler from dropping a call whose
      // result is not read.
      auto result = Operation(p);
      benchmark::DoNotOptimize(result);
    }
  // An item is one operation: 1000 iterations over 200 pairs report 200000 items.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
  state.counters["pairs"] = static_cast<double>(pairs.size());
}

// The function names double as benchmark names. PrintSummary rebuilds them as "BM_", the operation
// and "_Naive" or "_Plain", so a rename here must be repeated there or the row or column goes
// missing.
void BM_FormatMoney(benchmark::State& s) { Run<FastAdd>(s, Sets().add); }
void BM_FormatMoney_Naive(benchmark::State& s) { Run<NaiveAdd>(s, Sets().add); }
void BM_FormatMoney_Plain(benchmark::State& s) { Run<PlainAdd>(s, Sets().add); }
void BM_IsMoney(benchmark::State& s) { Run<FastCompare>(s, Sets().compare); }
void BM_IsMoney_Naive(benchmark::State& s) { Run<NaiveCompare>(s, Sets().compare); }
void BM_IsMoney_Plain(benchmark::State& s) { Run<PlainCompare>(s, Sets().compare); }
void BM_ConvertNumbersFactor(benchmark::State& s) { Run<FastMultiply>(s, Sets().multiply); }
void BM_ConvertNumbersFactor_Naive(benchmark::State& s) { Run<NaiveMultiply>(s, Sets().multiply); }
void BM_ConvertNumbersFactor_Plain(benchmark::State& s) { Run<PlainMultiply>(s, Sets().multiply); }
void BM_ConvertNumbersDivision(benchmark::State& s) { Run<FastDivide>(s, Sets().divide); }
void BM_ConvertNumbersDivision_Naive(benchmark::State& s) { Run<NaiveDivide>(s, Sets().divide); }
void BM_ConvertNumbersDivision_Plain(benchmark::State& s) { Run<PlainDivide>(s, Sets().divide); }

BENCHMARK(BM_FormatMoney);
BENCHMARK(BM_FormatMoney_Naive);
BENCHMARK(BM_FormatMoney_Plain);
BENCHMARK(BM_IsMoney);
BENCHMARK(BM_IsMoney_Naive);
BENCHMARK(BM_IsMoney_Plain);
BENCHMARK(BM_ConvertNumbersFactor);
BENCHMARK(BM_ConvertNumbersFactor_Naive);
BENCHMARK(BM_ConvertNumbersFactor_Plain);
BENCHMARK(BM_ConvertNumbersDivision);
BENCHMARK(BM_ConvertNumbersDivision_Naive);
BENCHMARK(BM_ConvertNumbersDivision_Plain);

// Prints the usual table, then ns/op and the ratio to each baseline.
class OperationReporter : public bench::SummaryReporter {
 public:
  // This is the name of the counter Run sets to the number of pairs in one iteration. The table is
  // headed ns/op, so keep the two spellings equal.
  OperationReporter() : SummaryReporter("pairs") {}

 private:
  void PrintSummary() const override {
    std::printf("\n%-24s %8s %12s %8s %12s %8s\n", "operation", "ns/op", "naive ns/op", "ratio", "plain ns/op",
                "ratio");
    for (const char* op : {"FormatMoney", "IsMoney", "ConvertNumbersFactor", "ConvertNumbersDivision"}) {
      const std::string fast = std::string("BM_") + op;
      const double* f = nanoseconds(fast);
      // An operation without a time, for instance one left out by a filter, gets no row; a missing
      // baseline only gets dashes in its columns.
      if (f == nullptr) continue;
      std::printf("%-24s %8.1f", op, *f);
      for (const char* baseline : {"_Naive", "_Plain"}) {
        // The ratio is baseline over fast, so above 1 the fast way wins: 400 ns against 50 ns
        // prints 8.0x.
        if (const double* b = nanoseconds(fast + baseline))
          std::printf(" %12.1f %7.1fx", *b, *b / *f);
        else
          std::printf(" %12s %8s", "-", "-");
      }
      std::printf("\n");
    }
  }
};

}  // namespace

// The comparisons run before the benchmark library reads its arguments, so a filter cannot skip
// them. A naive mismatch ends the program, while plain mismatches are only reported.
int main(int argc, char** argv) {
  const auto& sets = Sets();
  VerifySame("FormatMoney", sets.add, FastAdd, NaiveAdd);
  VerifySame("IsMoney", sets.compare, FastCompare, NaiveCompare);
  VerifySame("ConvertNumbersFactor", sets.multiply, FastMultiply, NaiveMultiply);
  VerifySame("ConvertNumbersDivision", sets.divide, FastDivide, NaiveDivide);
  std::printf("fast and naive agree on all %zu pairs\n",
              sets.add.size() + sets.compare.size() + sets.multiply.size() + sets.divide.size());
  // C++ leaves the order in which the operands of + are evaluated open, so the four reports may
  // print in another order; the sum is the same.
  const std::size_t different = CountDifferent("FormatMoney", sets.add, FastAdd, PlainAdd) +
                                CountDifferent("IsMoney", sets.compare, FastCompare, PlainCompare) +
                                CountDifferent("ConvertNumbersFactor", sets.multiply, FastMultiply, PlainMultiply) +
                                CountDifferent("ConvertNumbersDivision", sets.divide, FastDivide, PlainDivide);
  std::printf("plain baseline differs on %zu of all %zu pairs\n", different,
              sets.add.size() + sets.compare.size() + sets.multiply.size() + sets.divide.size());
  // The wasm benchmark prints the same digest when its texts are identical.
  std::printf("result digest %016" PRIx64 "\n", bench_numbers::ResultDigest(sets));

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  OperationReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

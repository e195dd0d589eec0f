// ns per operation of the four suffix-number operations against the
// straightforward baseline, over the same fixed operand set. Both must give
// the same text for every pair before anything is timed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <cinttypes>

#include "naive_numbers.h"
#include "numbers/ForConvertNumbers.h"
#include "numbers_digest.h"
#include "numbers_operands.h"
#include "summary_reporter.h"

namespace {

using bench_numbers::OperandPair;
using naive::NaiveConvertNumbers;
using tt::ForConvertNumbers;

const bench_numbers::OperandSets& Sets() {
  static const bench_numbers::OperandSets sets = bench_numbers::MakeOperandSets();
  return sets;
}

std::string FastAdd(const OperandPair& p) { return ForConvertNumbers::FormatMoney(p.first, p.second); }
std::string NaiveAdd(const OperandPair& p) { return NaiveConvertNumbers::FormatMoney(p.first, p.second); }
bool FastCompare(const OperandPair& p) { return ForConvertNumbers::IsMoney(p.first, p.second); }
bool NaiveCompare(const OperandPair& p) { return NaiveConvertNumbers::IsMoney(p.first, p.second); }
std::string FastMultiply(const OperandPair& p) { return ForConvertNumbers::ConvertNumbersFactor(p.first, p.second); }
std::string NaiveMultiply(const OperandPair& p) {
  return NaiveConvertNumbers::ConvertNumbersFactor(p.first, p.second);
}
std::string FastDivide(const OperandPair& p) {
  return ForConvertNumbers::ConvertNumbersDivision(p.first, p.second, p.isFloatReturn, p.withoutLetters, p.returnInt);
}
std::string NaiveDivide(const OperandPair& p) {
  return NaiveConvertNumbers::ConvertNumbersDivision(p.first, p.second, p.isFloatReturn, p.withoutLetters,
                                                     p.returnInt);
}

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

template <auto Operation>
void Run(benchmark::State& state, const std::vector<OperandPair>& pairs) {
  for (auto _ : state)
    for (const OperandPair& p : pairs) {
      auto result = Operation(p);
      benchmark::DoNotOptimize(result);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
  state.counters["pairs"] = static_cast<double>(pairs.size());
}

void BM_FormatMoney(benchmark::State& s) { Run<FastAdd>(s, Sets().add); }
void BM_FormatMoney_Naive(benchmark::State& s) { Run<NaiveAdd>(s, Sets().add); }
void BM_IsMoney(benchmark::State& s) { Run<FastCompare>(s, Sets().compare); }
void BM_IsMoney_Naive(benchmark::State& s) { Run<NaiveCompare>(s, Sets().compare); }
void BM_ConvertNumbersFactor(benchmark::State& s) { Run<FastMultiply>(s, Sets().multiply); }
void BM_ConvertNumbersFactor_Naive(benchmark::State& s) { Run<NaiveMultiply>(s, Sets().multiply); }
void BM_ConvertNumbersDivision(benchmark::State& s) { Run<FastDivide>(s, Sets().divide); }
void BM_ConvertNumbersDivision_Naive(benchmark::State& s) { Run<NaiveDivide>(s, Sets().divide); }

BENCHMARK(BM_FormatMoney);
BENCHMARK(BM_FormatMoney_Naive);
BENCHMARK(BM_IsMoney);
BENCHMARK(BM_IsMoney_Naive);
BENCHMARK(BM_ConvertNumbersFactor);
BENCHMARK(BM_ConvertNumbersFactor_Naive);
BENCHMARK(BM_ConvertNumbersDivision);
BENCHMARK(BM_ConvertNumbersDivision_Naive);

// Prints the usual table, then ns/op and the ratio to the baseline.
class OperationReporter : public bench::SummaryReporter {
 public:
  OperationReporter() : SummaryReporter("pairs") {}

 private:
  void PrintSummary() const override {
    std::printf("\n%-28s %12s %12s %8s\n", "operation", "ns/op", "naive ns/op", "ratio");
    for (const char* op : {"FormatMoney", "IsMoney", "ConvertNumbersFactor", "ConvertNumbersDivision"}) {
      const std::string fast = std::string("BM_") + op;
      const double* f = nanoseconds(fast);
      const double* n = nanoseconds(fast + "_Naive");
      if (f == nullptr || n == nullptr) continue;
      std::printf("%-28s %12.1f %12.1f %7.1fx\n", op, *f, *n, *n / *f);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  const auto& sets = Sets();
  VerifySame("FormatMoney", sets.add, FastAdd, NaiveAdd);
  VerifySame("IsMoney", sets.compare, FastCompare, NaiveCompare);
  VerifySame("ConvertNumbersFactor", sets.multiply, FastMultiply, NaiveMultiply);
  VerifySame("ConvertNumbersDivision", sets.divide, FastDivide, NaiveDivide);
  std::printf("fast and naive agree on all %zu pairs\n",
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

#pragma once
// The console table of Google Benchmark followed by a benchmark's own summary
// (its figures and the ratio to its baseline), from the time each benchmark
// took per item.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  // perCounter names the counter that holds the items of one iteration;
  // empty means the time of a whole iteration.
  explicit SummaryReporter(std::string perCounter = {}) : perCounter_(std::move(perCounter)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      // Adjusted real time is in nanoseconds per iteration.
      const double items = perCounter_.empty() ? 1.0 : static_cast<double>(run.counters.at(perCounter_));
      nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime() / items;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    PrintSummary();
  }

 protected:
  virtual void PrintSummary() const = 0;
  // Nanoseconds per item of the benchmark, or nullptr when it did not run.
  const double* nanoseconds(const std::string& name) const {
    const auto it = nanoseconds_.find(name);
    return it == nanoseconds_.end() ? nullptr : &it->second;
  }

 private:
  std::string perCounter_;
  std::map<std::string, double> nanoseconds_;
};

}  // namespace bench

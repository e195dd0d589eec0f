#pragma once
// The console table of Google Benchmark followed by a benchmark's own summary
// (its figures and the ratio to its baseline), from the time each benchmark
// took per item.

#include <benchmark/benchmark.h>

#include <map>
#include <set>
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
      if (run.error_occurred) continue;
      // With --benchmark_repetitions the median stands for the benchmark.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const std::string name = run.run_name.str();
      if (!median && medians_.count(name) != 0) continue;
      if (median) medians_.insert(name);
      // Adjusted real time is in nanoseconds per iteration.
      const double items = perCounter_.empty() ? 1.0 : static_cast<double>(run.counters.at(perCounter_));
      nanoseconds_[name] = run.GetAdjustedRealTime() / items;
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
  std::set<std::string> medians_;
};

}  // namespace bench

#pragma once
// A benchmark main that runs every benchmark five times (unless the command line says
// otherwise), shows the medians and then prints the ratios between pairs of them, so a
// measurement and its reference come from one run of one process.
//
// With VORLANE_BENCH_TABLE naming a file, each ratio is also appended to it as one line of
// tab-separated fields (row, figure, ratio, goal, met) for scripts/bench. With VORLANE_BENCH_SMOKE
// set the program runs once, briefly (scripts/test checks that every benchmark still runs):
// Smoke() lets a benchmark shorten what it does outside the timed loop too.
//
//   int main(int argc, char** argv) {
//     return bench::RunWithRatios(argc, argv, {{"10,000 keys / 100 keys", "Read/10000", "Read/100", 1.5}});
//   }
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Ratio {
  std::string label;
  std::string numerator;  // benchmark names as shown, without the "_median" suffix
  std::string denominator;
  double goal = 0;   // the ratio should stay at or below this; 0 when there is none
  double scale = 1;  // the ratio is numerator / denominator times this (per-item ratios)
};

inline bool Smoke() {
  const char* smoke = std::getenv("VORLANE_BENCH_SMOKE");
  return smoke != nullptr && *smoke != '\0' && std::string_view(smoke) != "0";
}

// Fixed iteration counts shrink to a few in a smoke run.
inline benchmark::IterationCount Iterations(benchmark::IterationCount count) { return Smoke() ? 2 : count; }

class MedianRecorder : public benchmark::ConsoleReporter {
 public:
  MedianRecorder() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // A single repetition has no aggregates; its one run is its median.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (median || single) medians[run.run_name.str()] = run.GetAdjustedRealTime() * Scale(run.time_unit);
    }
  }
  std::map<std::string, double> medians;  // nanoseconds per iteration

 private:
  static double Scale(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      case benchmark::kNanosecond: return 1;
    }
    return 1;
  }
};

inline int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
  std::vector<char*> args(argv, argv + argc);
  bool repetitionsGiven = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with("--benchmark_repetitions")) repetitionsGiven = true;
  }
  std::string repetitions = "--benchmark_repetitions=5";
  std::string aggregatesOnly = "--benchmark_display_aggregates_only=true";
  std::string once = "--benchmark_repetitions=1";
  std::string brief = "--benchmark_min_time=0";
  if (Smoke()) {
    args.push_back(once.data());
    args.push_back(brief.data());
  } else if (!repetitionsGiven) {
    args.push_back(repetitions.data());
    args.push_back(aggregatesOnly.data());
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  MedianRecorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  benchmark::Shutdown();
  if (!ratios.empty()) std::printf("\nratios of medians:\n");
  FILE* table = nullptr;
  if (const char* path = std::getenv("VORLANE_BENCH_TABLE"); path != nullptr && *path != '\0' && !Smoke())
    table = std::fopen(path, "a");
  for (const Ratio& ratio : ratios) {
    auto top = recorder.medians.find(ratio.numerator);
    auto bottom = recorder.medians.find(ratio.denominator);
    if (top == recorder.medians.end() || bottom == recorder.medians.end() || bottom->second <= 0) continue;
    const double value = top->second / bottom->second * ratio.scale;
    if (table != nullptr && ratio.goal > 0) {
      std::fprintf(table, "%s\t%.1f us / %.1f us\t%.2f\t%.2f\t%s\n", ratio.label.c_str(), top->second / 1e3,
                   bottom->second / 1e3, value, ratio.goal, value <= ratio.goal ? "met" : "NOT met");
    } else if (table != nullptr) {
      std::fprintf(table, "%s\t%.1f us / %.1f us\t%.2f\t-\t-\n", ratio.label.c_str(), top->second / 1e3,
                   bottom->second / 1e3, value);
    }
    if (ratio.goal > 0) {
      std::printf("  %-58s %6.2f  (goal at most %.2f: %s)\n", ratio.label.c_str(), value, ratio.goal,
                  value <= ratio.goal ? "met" : "NOT met");
    } else {
      std::printf("  %-58s %6.2f\n", ratio.label.c_str(), value);
    }
  }
  if (table != nullptr) std::fclose(table);
  return 0;
}

}  // namespace bench

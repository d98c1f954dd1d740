// The main of every benchmark executable: one allocator setting for every case, baselines and the
// project's code alike, then the runs, then the ratios of each case to its declared baseline.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/BenchSupport.h"

namespace brim::bench {
namespace {

// glibc raises its mmap and trim thresholds as large blocks are freed, so a case would run under
// settings left by the cases before it. Fixed at the values that adjustment ends at, every case runs
// under the same ones whatever the order.
constexpr int kMmapThreshold = 32 * 1024 * 1024;
constexpr int kTrimThreshold = 2 * kMmapThreshold;

struct Comparison {
    std::string ours;
    std::string baseline;
    std::string what;
    Clock clock;
};

std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> comparisons;
    return comparisons;
}

// Keeps the time of every run (the median of repeated runs) for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median")
                continue;
            Times& times = times_[{run.run_name.function_name, run.run_name.args}];
            if (aggregate || !times.fromMedian) {
                times.cpu = run.GetAdjustedCPUTime();
                times.real = run.GetAdjustedRealTime();
                times.unit = benchmark::GetTimeUnitString(run.time_unit);
                times.fromMedian = aggregate;
            }
        }
    }

    void PrintRatios() const {
        bool header = false;
        for (const Comparison& comparison : Comparisons()) {
            for (const auto& [key, ours] : times_) {
                if (key.first != comparison.ours)
                    continue;
                const auto baseline = times_.find({comparison.baseline, key.second});
                if (baseline == times_.end())
                    continue;
                if (!header) {
                    std::printf("\nRatios to the baselines (below 1.00 is faster than the baseline):\n");
                    header = true;
                }
                const bool cpu = comparison.clock == Clock::Cpu;
                const double mine = cpu ? ours.cpu : ours.real;
                const double theirs = cpu ? baseline->second.cpu : baseline->second.real;
                const std::string args = key.second.empty() ? "" : "/" + key.second;
                std::printf("  %-32s %10.3f %-2s against %-32s %10.3f %-2s %s time = %.2fx  (baseline: %s)\n",
                            (comparison.ours + args).c_str(), mine, ours.unit,
                            (comparison.baseline + args).c_str(), theirs, baseline->second.unit,
                            cpu ? "CPU" : "real", theirs > 0 ? mine / theirs : 0.0, comparison.what.c_str());
            }
        }
        std::fflush(stdout);
    }

private:
    struct Times {
        double cpu = 0;
        double real = 0;
        const char* unit = "";
        bool fromMedian = false;
    };
    // Arguments in numeric order ("1" before "4" before "16").
    struct ByNameThenArguments {
        bool operator()(const std::pair<std::string, std::string>& a,
                        const std::pair<std::string, std::string>& b) const {
            if (a.first != b.first)
                return a.first < b.first;
            if (a.second.size() != b.second.size())
                return a.second.size() < b.second.size();
            return a.second < b.second;
        }
    };
    std::map<std::pair<std::string, std::string>, Times, ByNameThenArguments> times_;
};

}  // namespace

bool SmokeRun() {
    static const bool smoke = std::getenv("BRIM_BENCH_SMOKE") != nullptr;
    return smoke;
}

void AtScales(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1);
    if (!SmokeRun())
        benchmark->Arg(4)->Arg(16);
    benchmark->Unit(benchmark::kMillisecond);
}

void CompareWith(const std::string& ours, const std::string& baseline, const std::string& what, Clock clock) {
    Comparisons().push_back({ours, baseline, what, clock});
}

}  // namespace brim::bench

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, brim::bench::kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, brim::bench::kTrimThreshold);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf(
        "Allocator for every case (the project's code and the baselines): glibc malloc with "
        "M_MMAP_THRESHOLD %d MiB and M_TRIM_THRESHOLD %d MiB%s\n",
        brim::bench::kMmapThreshold >> 20, brim::bench::kTrimThreshold >> 20,
        brim::bench::SmokeRun() ? "; smoke run" : "");
    brim::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

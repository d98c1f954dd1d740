#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>

// What every benchmark executable of bench/ shares (its main is bench/support/BenchMain.cpp).
namespace brim::bench {

// True in CI's smoke runs (BRIM_BENCH_SMOKE set in the environment): benchmarks that loop on their
// own keep the loop short.
bool SmokeRun();

enum class Clock { Cpu, Real };

// Declares a baseline: when both have run, the output ends with the time of each `ours` run over the
// `baseline` run of the same arguments ("SaveLoad/4" against "NlohmannParse/4"). `what` names the
// baseline in words.
void CompareWith(const std::string& ours, const std::string& baseline, const std::string& what,
                 Clock clock = Clock::Cpu);

// Runs a benchmark at 1, 4 and 16 times its sample (1 alone in smoke runs), timed in milliseconds.
void AtScales(benchmark::internal::Benchmark* benchmark);

// The sample of a scale, made by make(scale) the first time it is asked for.
template <typename Sample, typename Make>
const Sample& SampleAt(int scale, Make make) {
    static std::map<int, Sample> samples;
    auto found = samples.find(scale);
    if (found == samples.end())
        found = samples.emplace(scale, make(scale)).first;
    return found->second;
}

}  // namespace brim::bench

#pragma once

#include <string>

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

}  // namespace brim::bench

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Task.h"

namespace engine {
namespace {

void StepFrame(double& realtime) {
    realtime += 1.0 / 60.0;
    Time::BeginFrame(1.0 / 60.0, realtime);
    FrameHooks::Run(FramePhase::Tasks);
}

Task<void> LoopOnFrames(long& steps) {
    while (true) {
        co_await NextFrame();
        ++steps;
    }
}

// Resuming 10,000 tasks that each await the next frame: the cost of one frame step.
void BM_ResumeTenThousandNextFrameWaits(benchmark::State& state) {
    FrameHooks::RunResetHooks();
    Time::Reset();
    long steps = 0;
    std::vector<Task<void>> tasks;
    tasks.reserve(10000);
    for (int i = 0; i < 10000; ++i)
        tasks.push_back(LoopOnFrames(steps));
    double realtime = 0.0;
    for (auto _ : state)
        StepFrame(realtime);
    state.counters["resumes/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    tasks.clear();
    FrameHooks::RunResetHooks();
}
BENCHMARK(BM_ResumeTenThousandNextFrameWaits)->Unit(benchmark::kMicrosecond);

// The same with every task bound to a live owner, so each resumption checks the owner.
void BM_ResumeTenThousandOwnedNextFrameWaits(benchmark::State& state) {
    FrameHooks::RunResetHooks();
    Time::Reset();
    Lifetime owner;
    long steps = 0;
    std::vector<Task<void>> tasks;
    tasks.reserve(10000);
    for (int i = 0; i < 10000; ++i)
        tasks.push_back(LoopOnFrames(steps).BindTo(owner.Ref()));
    double realtime = 0.0;
    for (auto _ : state)
        StepFrame(realtime);
    tasks.clear();
    FrameHooks::RunResetHooks();
}
BENCHMARK(BM_ResumeTenThousandOwnedNextFrameWaits)->Unit(benchmark::kMicrosecond);

Task<void> AwaitOneFrame() {
    co_await NextFrame();
}

// Starting 10,000 tasks that await the next frame, stepping that frame, and dropping them.
void BM_StartAndFinishTenThousandTasks(benchmark::State& state) {
    FrameHooks::RunResetHooks();
    Time::Reset();
    std::vector<Task<void>> tasks;
    tasks.reserve(10000);
    double realtime = 0.0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i)
            tasks.push_back(AwaitOneFrame());
        StepFrame(realtime);
        tasks.clear();
    }
    FrameHooks::RunResetHooks();
}
BENCHMARK(BM_StartAndFinishTenThousandTasks)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

/*
 * Measures what running tweens cost per frame for plain floats, vectors with targets, and
 * sequences, and what it costs to pause and play a tween by its target. Each benchmark resets the
 * frame hooks, fills a vector, starts tweens whose lambdas hold raw pointers into it, and times
 * only the state loop. The vector gets its full size before the first pointer is taken, because a
 * later reallocation would leave the lambdas dangling. The closing reset runs while the vector is
 * still alive.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/base/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// One frame of `count` running float tweens (looping, so none finishes during the run).
void RunningFloatTweens(benchmark::State& state) {
    FrameHooks::RunResetHooks();
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    for (size_t i = 0; i < count; ++i) {
        float* value = &values[i];
        // Durations are staggered so the tweens do not all turn around in the same frame: index 0
        // takes 1 second, index 9,999 takes 10.999 seconds.
        Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f + 0.001f * i)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    Tweens::Update(0.0f, 0.0f);  // starts them
    for (auto _ : state) {
        Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    FrameHooks::RunResetHooks();
}
BENCHMARK(RunningFloatTweens)->Arg(10000);

void RunningVectorTweensWithTargets(benchmark::State& state) {
    FrameHooks::RunResetHooks();
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Vector3> values(count);
    for (size_t i = 0; i < count; ++i) {
        Vector3* value = &values[i];
        // Every tween lasts 2 seconds here, so the loops restart together, about every 120 frames
        // of 1/60 second.
        Tween::To([value] { return *value; }, [value](Vector3 v) { *value = v; }, Vector3{1, 2, 3}, 2.0f)
            .SetTarget(value)
            .SetLoops(-1, LoopType::Restart)
            .OnUpdate([] {});
    }
    Tweens::Update(0.0f, 0.0f);
    for (auto _ : state) {
        Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    FrameHooks::RunResetHooks();
}
BENCHMARK(RunningVectorTweensWithTargets)->Arg(10000);

// Sequences of two tweens each (20,000 nested tweens in 10,000 sequences).
void RunningSequences(benchmark::State& state) {
    FrameHooks::RunResetHooks();
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<float> values(count * 2, 0.0f);
    for (size_t i = 0; i < count; ++i) {
        // Sequence i owns elements 2i and 2i + 1, so sequence 3 writes 6 and 7 and no two tweens
        // share a float.
        float* a = &values[2 * i];
        float* b = &values[2 * i + 1];
        Sequence::Create()
            .Append(Tween::To([a] { return *a; }, [a](float v) { *a = v; }, 1.0f, 0.5f))
            .Join(Tween::To([b] { return *b; }, [b](float v) { *b = v; }, 1.0f, 0.75f))
            .SetLoops(-1, LoopType::Yoyo);
    }
    Tweens::Update(0.0f, 0.0f);
    for (auto _ : state) {
        Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // Counts sequences rather than nested tweens: an iteration adds 10,000 items although 20,000
    // tweens run.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    FrameHooks::RunResetHooks();
}
BENCHMARK(RunningSequences)->Arg(10000);

// Finding one target's tweens among 10,000 running ones (pause and play them).
void PerTargetLookup(benchmark::State& state) {
    FrameHooks::RunResetHooks();
    std::vector<float> values(10000, 0.0f);
    for (size_t i = 0; i < values.size(); ++i) {
        float* value = &values[i];
        Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f)
            .SetTarget(value)
            .SetLoops(-1);
    }
    size_t next = 0;
    for (auto _ : state) {
        // The modulo walks through all targets in turn and wraps after 10,000 iterations, so the
        // result does not depend on one tween's position.
        float* target = &values[next++ % values.size()];
        benchmark::DoNotOptimize(Tweens::Pause(target));
        benchmark::DoNotOptimize(Tweens::Play(target));
    }
    FrameHooks::RunResetHooks();
}
BENCHMARK(PerTargetLookup);

}  // namespace

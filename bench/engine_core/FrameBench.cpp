/*
 * Times whole engine frames on a headless backend while many behaviours do nothing but count their
 * updates, so the cost is mostly the engine's own dispatch. The two benchmarks share one routine
 * and the same number of behaviours, and differ in how many sit on each object.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Time.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/SceneManager.h"

namespace {

class Counter : public engine::Behaviour {
public:
    long long updates = 0;
    long long lateUpdates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

// One frame with `components` updating behaviours spread over objects holding `perObject` each.
void RunFrames(benchmark::State& state, int perObject) {
    // Must be a multiple of perObject: the division below drops a remainder, while the item count
    // uses the full number. 10000 at 10 per object makes 1000 objects.
    const auto components = static_cast<int>(state.range(0));
    engine::Time::Reset();
    engine::Engine engine;
    engine.Init(std::make_unique<engine::HeadlessBackend>());
    for (int i = 0; i < components / perObject; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Counter");
        for (int j = 0; j < perObject; ++j)
            object.AddComponent<Counter>();
    }
    engine.RunFrame();  // Start of every behaviour
    for (auto _ : state)
        engine.RunFrame();
    state.SetItemsProcessed(state.iterations() * components);
    engine.Shutdown();
    engine::SceneManager::Reset();
}

void BM_FrameOneComponentPerObject(benchmark::State& state) {
    RunFrames(state, 1);
}
void BM_FrameTenComponentsPerObject(benchmark::State& state) {
    RunFrames(state, 10);
}

BENCHMARK(BM_FrameOneComponentPerObject)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTenComponentsPerObject)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The whole-save fetch and merge of an island-heavy state of about 1 MB: the state is the bench's
// island after a flushed batch (production queue, campfire board, missions, the seeded areas and
// buildings), copied to as many islands as make 1 MB. Each run fetches it from the development server
// on a loopback port through the game's client and merges it into the live save as the fetch does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>

#include "bench/island/IslandBenchWorld.h"
#include "data/save/SaveDataSystem.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "net/services/TavrinGeneralServiceClient.h"
#include "net/wire/ReplyValidation.h"
#include "net/wire/WireCodec.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "tools/devserver/ServerStateForm.h"

namespace island_bench {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// The island after one batch of each kind, as the server holds it, copied until the state is 1 MiB.
DevUserState MegabyteIslands(World& world) {
    world.Restart();
    BuildingMakeManagerBase::Replay(World::ProductionBatch());
    CampfireQuestCreatorBase::Replay(World::CampfireBatch());
    DevUserState state;
    state.Save = ServerStateForm::ToWire(SaveDataSystem::Instance().SaveData, wire::ApiSaveData{});
    const wire::MapValueStateData island = **state.Save->MapValueStateDatas->Find(std::to_string(Map));
    for (int map = 1; wire::Encode(*state.Save).size() < 1024 * 1024; ++map) {
        wire::MapValueStateData copy = island;
        copy.ID = map;
        (*state.Save->MapValueStateDatas)[std::to_string(map)] = std::move(copy);
    }
    return state;
}

void WholeSaveFetchAndMerge(benchmark::State& state) {
    World& world = TheWorld();
    if (!world.Error().empty() || world.Port() == 0) {
        state.SkipWithError(world.Error().empty() ? "the server did not start" : world.Error().c_str());
        return;
    }
    const DevUserState stored = MegabyteIslands(world);
    const size_t bytes = wire::Encode(*stored.Save).size();
    const size_t islands = stored.Save->MapValueStateDatas->size();
    Service::TavrinGeneralServiceClient client("http://127.0.0.1", world.Port());
    double fetchMs = 0;
    double mergeMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Restart(stored);
        state.ResumeTiming();
        const auto begin = Clock::now();
        engine::Task<std::optional<wire::ApiSaveData>> call =
            client.FetchAllSaveDataAsync(User, world.Token());
        const std::optional<wire::ApiSaveData> fetched = Wait(call);
        const auto fetchedAt = Clock::now();
        if (!fetched || wire::RejectStateForMerge(*fetched) ||
            !ApiSaveTranformer::Transform_All(fetched, SaveDataSystem::Instance().GetSaveData())) {
            state.SkipWithError("the fetch did not return a state that merges");
            return;
        }
        fetchMs += Milliseconds(fetchedAt - begin);
        mergeMs += Milliseconds(Clock::now() - fetchedAt);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["fetch_ms"] = fetchMs / runs;
    state.counters["merge_ms"] = mergeMs / runs;
    state.counters["state_kB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["islands"] = static_cast<double>(islands);
}
BENCHMARK(WholeSaveFetchAndMerge)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace island_bench

// The flush of a batch of 50 production and 50 campfire events: replayed by the device's rules (local
// mode), and sent as the server form does it to the development server on a loopback port (the
// gzip-JSON payloads, the gRPC calls, the server's rules on the stored state, the replies merged into
// the live save). Each run starts from the same save and server state.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/island/IslandBenchWorld.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "island/base/make/EventBatchPayload.h"
#include "island/base/work/BatchMerge.h"
#include "net/rpc/IRpcChannel.h"
#include "net/rpc/RpcError.h"
#include "net/services/BuildingMakeServiceClient.h"
#include "net/services/CampfireQuestServiceClient.h"
#include "player/items/ItemManager.h"
#include "tests/tools/support/DevServerChannel.h"

namespace island_bench {
namespace {

constexpr int ProducedItem = 200004;

// Looks the item up in the start save without creating a record, so a missing island or item
// counts as 0. Subtracting the result from the live count leaves what one batch added: 76 held
// against 60 at the start would be reported as 16.
int StartCount(const World& world, int itemID) {
    const MapValueStateData* island = world.Start().MapValueStateDatas.Find(Map);
    const ItemValueStateData* item = island != nullptr ? island->ItemStateDatas.Find(itemID) : nullptr;
    return item != nullptr ? item->Cnt : 0;
}

// Lists the map and building of each event in event order, keeping duplicates: the production
// batch gives the farm's pair 50 times. The merge of a server reply takes this list beside the
// reply.
template <class Event>
std::vector<std::pair<int, int>> Places(const std::vector<Event>& events) {
    std::vector<std::pair<int, int>> places;
    for (const Event& event : events)
        places.emplace_back(event.MapID, event.BuildingID);
    return places;
}

void LocalReplay(benchmark::State& state) {
    World& world = TheWorld();
    if (!world.Error().empty()) {
        state.SkipWithError(world.Error().c_str());
        return;
    }
    int applied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A replay changes the live save, so without this each iteration would begin with the
        // slots already bought and the stock already altered by the one before.
        world.Restart();
        // The batches are built anew for each iteration because the replay takes them by move. The
        // clock is paused meanwhile, so only the rules are timed.
        std::vector<BuildingMakeEvent> production = World::ProductionBatch();
        std::vector<CampfireEvent> campfire = World::CampfireBatch();
        state.ResumeTiming();
        // Assigned rather than added, so the counter reports the last iteration alone, not a sum
        // over the run.
        applied = BuildingMakeManagerBase::Replay(std::move(production));
        applied += CampfireQuestCreatorBase::Replay(std::move(campfire));
    }
    state.counters["events_applied"] = applied;
    state.counters["products_collected"] =
        ItemManager::HeldCount(Map, ProducedItem) - StartCount(world, ProducedItem);
    state.counters["events"] = 100;
}
BENCHMARK(LocalReplay)->Unit(benchmark::kMicrosecond);

// Sends the production batch, waits for its reply, and only then sends the campfire batch, so the
// two calls never overlap. The timed part covers building both payloads, both calls and both
// merges. Restoring the state and creating events and tokens happen while the clock is paused.
template <class Production, class Campfire>
void Flush(benchmark::State& state, World& world, Production& production, Campfire& campfire) {
    size_t payloadBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Restart();
        const std::vector<BuildingMakeEvent> made = World::ProductionBatch();
        const std::vector<CampfireEvent> board = World::CampfireBatch();
        // Each call gets a token of its own, and later iterations get new ones, so no request
        // repeats an earlier token.
        const std::string firstToken = world.NextRequestToken();
        const std::string secondToken = world.NextRequestToken();
        state.ResumeTiming();

        wire::Bytes madePayload = EventBatchPayload::Production(made);
        wire::Bytes boardPayload = EventBatchPayload::Campfire(board);
        // The sizes are read here because both payloads are moved into the calls below.
        payloadBytes = madePayload.size() + boardPayload.size();
        engine::Task<wire::ResponseResult> first =
            production.DoAllEventList(User, world.Token(), std::move(madePayload), firstToken);
        const wire::ResponseResult madeReply = Wait(first);
        engine::Task<wire::ResponseResult> second =
            campfire.DoAllEventList(User, world.Token(), std::move(boardPayload), secondToken);
        const wire::ResponseResult boardReply = Wait(second);
        // The checks short-circuit from left to right: nothing is merged unless both replies have
        // fail code 0, and the campfire reply is merged only after the production reply was. On
        // failure the function returns before setting any counter.
        if (madeReply.FailCode != 0 || boardReply.FailCode != 0 ||
            !BatchMerge::Merge(madeReply, Places(made)) || !BatchMerge::Merge(boardReply, Places(board))) {
            state.SkipWithError("the server refused a batch or its reply did not merge");
            return;
        }
    }
    // What the server's rules did, as the last run's merge brought it: the farm's collected products.
    state.counters["products_collected"] =
        ItemManager::HeldCount(Map, ProducedItem) - StartCount(world, ProducedItem);
    state.counters["payload_bytes"] = static_cast<double>(payloadBytes);
    state.counters["events"] = 100;
}

void ServerFlush(benchmark::State& state) {
    World& world = TheWorld();
    // Port 0 also means there is no server to call. If the world has no error text of its own for
    // that, the fixed message is used.
    if (!world.Error().empty() || world.Port() == 0) {
        state.SkipWithError(world.Error().empty() ? "the server did not start" : world.Error().c_str());
        return;
    }
    Service::BuildingMakeServiceClient production("http://127.0.0.1", world.Port());
    Service::CampfireQuestServiceClient campfire("http://127.0.0.1", world.Port());
    Flush(state, world, production, campfire);
}
// Wall time is used because work done by the server on other threads would not show in the CPU
// time of the benchmark's thread.
BENCHMARK(ServerFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Runs the same flush with both clients on one in-process channel to the request handler, so the
// gap to the run over the port shows what the transport costs. No port check is needed here.
void ServerFlushWithoutTransport(benchmark::State& state) {
    World& world = TheWorld();
    if (!world.Error().empty()) {
        state.SkipWithError(world.Error().c_str());
        return;
    }
    auto channel = std::make_shared<devserver_test::DevServerChannel>(world.Handler());
    Service::BuildingMakeServiceClient production(channel);
    Service::CampfireQuestServiceClient campfire(channel);
    Flush(state, world, production, campfire);
}
BENCHMARK(ServerFlushWithoutTransport)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace island_bench

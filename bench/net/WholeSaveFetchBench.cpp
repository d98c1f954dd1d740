// 1,000 sequential whole-save fetches of a player state of about 1 MB from the development server on
// a loopback port, through the game's client (gRPC channel, MessagePack decode on gRPC's thread, the
// reply handed to the main thread); calls per second and latency percentiles, and what share of a
// call the server's encode and the client's decode take.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "account/identity/IdentityToken.h"
#include "engine/base/MainThread.h"
#include "net/rpc/ChannelProvider.h"
#include "net/services/TavrinGeneralServiceClient.h"
#include "net/wire/WireCodec.h"
#include "tools/devserver/DevGameServer.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/UserStore.h"

namespace {

using namespace wire;
using Clock = std::chrono::steady_clock;

constexpr const char* kUser = "bench-player";
constexpr const char* kIdentityKey = "bench-development-signing-key-0123456789";
constexpr int kCalls = 1000;

// An identity token of the user, signed with the server's key and valid for an hour.
std::string Token() {
    IdentityToken::Claims claims;
    claims.userId = kUser;
    claims.provider = "password";
    claims.issuedAt = IdentityToken::Now();
    claims.expiresAt = claims.issuedAt + 3600;
    return IdentityToken::Issue(claims, kIdentityKey);
}

UtcTime At(int64_t seconds) {
    return *UtcTime::FromUnix(1'700'000'000 + seconds, 0);
}

std::vector<std::optional<ItemValueStateData>> Items(int first, int count) {
    std::vector<std::optional<ItemValueStateData>> items;
    for (int i = 0; i < count; ++i)
        items.push_back(ItemValueStateData{first + i, i * 7});
    return items;
}

MapValueStateData Island(int map) {
    MapValueStateData island;
    island.ID = map;
    island.Level = 3;
    for (int area = 1; area <= 60; ++area) {
        AreaValueStateData record;
        record.ID = area;
        record.SerialState = area % 7;
        record.StartTime = At(area);
        (*island.AreaStateDatas)[std::to_string(area)] = record;
    }
    for (int id = 1; id <= 40; ++id) {
        BuildingValueStateData building;
        building.ID = id;
        building.Level = 3;
        building.StartTime = At(id);
        building.BuildingMakeStateData->FinishProductList = std::vector<int32_t>{1001, 1002, 1003};
        for (int slot = 0; slot < 4; ++slot)
            building.BuildingCampfireStateData->CampfireQuestDatas->push_back(
                CampfireQuestData{300 + slot, At(slot)});
        (*island.BuildingStateDatas)[std::to_string(id)] = building;
    }
    for (int index = 0; index < 40; ++index) {
        MissionValueStateData mission;
        mission.ID = "Mission_" + std::to_string(map) + "_" + std::to_string(index) + "_AreaExplore";
        mission.SerialWorkType = 5;
        for (int p = 0; p < 4; ++p) {
            SearchPointWorkingData point;
            point.ID = p + 10;
            point.RewardItems = Items(200000 + p, 3);
            point.MusicChallengeData = MusicChallengeData{101 + p, 2, 3, 12};
            mission.PointDatas->push_back(point);
        }
        mission.Reward = Items(100100, 6);
        (*island.MissionStateDatas)[*mission.ID] = mission;
    }
    for (int item = 0; item < 150; ++item)
        (*island.ItemStateDatas)[std::to_string(300000 + item)] = ItemValueStateData{300000 + item, item};
    return island;
}

// Characters, works, account items, then islands until the state is at least 1 MiB.
ApiSaveData MegabyteState() {
    ApiSaveData state;
    state.SID = kUser;
    state.AppVer = "1.4.2";
    for (int i = 0; i < 400; ++i)
        state.PlayerInfoData->SongUnlockList->push_back(i);
    for (int id = 1; id <= 300; ++id) {
        CharacterValueStateData character;
        character.ID = id;
        character.IsHave = true;
        character.Level = id % 50 + 1;
        (*state.CharacterValueStateDatas)[std::to_string(id)] = character;
        WorkValueStateData work;
        work.CharID = id;
        work.MissionID = "Mission_1_" + std::to_string(id) + "_AreaExplore";
        (*state.WorkValueStateDatas)[std::to_string(id)] = work;
    }
    for (int item = 0; item < 500; ++item)
        (*state.ItemValueStateDatas)[std::to_string(100000 + item)] =
            ItemValueStateData{100000 + item, item * 3};
    for (int map = 0; Encode(state).size() < 1024 * 1024; ++map)
        (*state.MapValueStateDatas)[std::to_string(map)] = Island(map);
    return state;
}

template <class T>
T Wait(engine::Task<T>& task) {
    while (!task.IsCompleted()) {
        engine::MainThread::RunPending();
        std::this_thread::yield();
    }
    return std::move(task).Result();
}

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void WholeSaveFetch(benchmark::State& state) {
    engine::MainThread::BindToCurrentThread();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brim-bench-fetch-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    DevUserState seeded;
    seeded.Save = MegabyteState();
    const size_t saveBytes = Encode(seeded.Save).size();
    UserStore::Write(folder, kUser, seeded);

    DevServerSettings settings;
    settings.dataFolder = folder;
    settings.identityKey = kIdentityKey;
    const std::string token = Token();
    UserStore store(folder);
    DevRequestHandler handler(settings, store);
    DevGameServer server(handler);
    std::string error;
    const int port = server.Start("127.0.0.1", 0, &error);
    if (port == 0) {
        state.SkipWithError(error.c_str());
        return;
    }
    Service::TavrinGeneralServiceClient client("http://127.0.0.1", port);

    for (auto _ : state) {
        std::vector<double> latencies;
        latencies.reserve(kCalls);
        const auto begin = Clock::now();
        for (int i = 0; i < kCalls; ++i) {
            const auto callStart = Clock::now();
            engine::Task<std::optional<ApiSaveData>> call = client.FetchAllSaveDataAsync(kUser, token);
            const std::optional<ApiSaveData> fetched = Wait(call);
            latencies.push_back(Milliseconds(Clock::now() - callStart));
            if (!fetched || fetched->SID != kUser) {
                state.SkipWithError("a fetch did not return the state");
                return;
            }
        }
        const double totalMs = Milliseconds(Clock::now() - begin);
        // The codec's part of one call, measured warm after the calls: the server's encode of the
        // state and the client's decode of the reply.
        const ApiSaveData& record = *seeded.Save;
        const Bytes bytes = Encode(record);
        const int codecRuns = 100;
        auto started = Clock::now();
        for (int i = 0; i < codecRuns; ++i)
            benchmark::DoNotOptimize(Encode(record));
        const double encodeMs = Milliseconds(Clock::now() - started) / codecRuns;
        started = Clock::now();
        for (int i = 0; i < codecRuns; ++i)
            benchmark::DoNotOptimize(Decode<std::optional<ApiSaveData>>(bytes));
        const double decodeMs = Milliseconds(Clock::now() - started) / codecRuns;

        const double meanMs = totalMs / kCalls;
        state.counters["calls_per_s"] = 1000.0 * kCalls / totalMs;
        state.counters["mean_ms"] = meanMs;
        state.counters["p50_ms"] = Percentile(latencies, 0.50);
        state.counters["p99_ms"] = Percentile(latencies, 0.99);
        state.counters["max_ms"] = *std::max_element(latencies.begin(), latencies.end());
        state.counters["encode_ms"] = encodeMs;
        state.counters["decode_ms"] = decodeMs;
        state.counters["codec_share_pct"] = 100.0 * (encodeMs + decodeMs) / meanMs;
        state.counters["save_kB"] = static_cast<double>(saveBytes) / 1024.0;
    }
    server.Shutdown();
    std::filesystem::remove_all(folder);
}
BENCHMARK(WholeSaveFetch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

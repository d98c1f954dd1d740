// 1,000 sequential whole-save fetches of a player state of about 1 MB from the development server on
// a loopback port, through the game's client (gRPC channel, MessagePack decode on gRPC's thread, the
// reply handed to the main thread), against the baseline: 1,000 sequential unary calls of plain
// grpc++ (generic stub, generic callback service) whose reply is the same bytes, prepared once. Calls
// per second and latency percentiles of both, the share of a fetch that the client's decode takes and
// what an encode of the state costs the server.
#include <benchmark/benchmark.h>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "account/identity/IdentityToken.h"
#include "bench/support/BenchSupport.h"
#include "engine/base/MainThread.h"
#include "net/services/TavrinGeneralServiceClient.h"
#include "net/wire/WireCodec.h"
#include "tools/devserver/DevGameServer.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/UserStore.h"

namespace {

using namespace wire;
using Clock = std::chrono::steady_clock;

constexpr const char* kUser = "bench-player";
// Token signs with this value and the server settings receive it too, so both must keep using the
// same constant.
constexpr const char* kIdentityKey = "bench-development-signing-key-0123456789";
// The baseline's service ignores the method name, so this path only gives its calls the same
// target as a real fetch.
constexpr const char* kMethod = "/ITavrinGenealServiceApi/FetchAllSaveDataAsync";

// A smoke run only proves that the path works; with 5 calls the 99th percentile is simply the
// slowest call.
int Calls() {
    return brim::bench::SmokeRun() ? 5 : 1000;
}

// An identity token of the user, signed with the server's key and valid for an hour.
std::string Token() {
    IdentityToken::Claims claims;
    claims.userId = kUser;
    claims.provider = "password";
    claims.issuedAt = IdentityToken::Now();
    claims.expiresAt = claims.issuedAt + 3600;
    return IdentityToken::Issue(claims, kIdentityKey);
}

// Counts from a fixed moment instead of the current time, so the generated state does not change
// from run to run.
UtcTime At(int64_t seconds) {
    return *UtcTime::FromUnix(1'700'000'000 + seconds, 0);
}

// Consecutive ids with second values rising by 7: Items(100100, 6) gives 100100 to 100105 with 0,
// 7, 14, 21, 28 and 35.
std::vector<std::optional<ItemValueStateData>> Items(int first, int count) {
    std::vector<std::optional<ItemValueStateData>> items;
    for (int i = 0; i < count; ++i)
        items.push_back(ItemValueStateData{first + i, i * 7});
    return items;
}

// Builds one map's records from its number alone, keyed by their ids as text. The nested
// containers are filled without a check, which relies on default-constructed records already
// holding them.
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
                CampfireQuestData{300 + slot, At(slot), {}});
        (*island.BuildingStateDatas)[std::to_string(id)] = building;
    }
    for (int index = 0; index < 40; ++index) {
        MissionValueStateData mission;
        // The map number keeps ids distinct between islands: map 2, index 5 gives
        // Mission_2_5_AreaExplore. The same text is the record's key below.
        mission.ID = "Mission_" + std::to_string(map) + "_" + std::to_string(index) + "_AreaExplore";
        mission.SerialWorkType = 5;
        for (int p = 0; p < 4; ++p) {
            SearchPointWorkingData point;
            point.ID = p + 10;
            // Neighbouring points share item ids: point 0 gets 200000 to 200002, point 1 gets
            // 200001 to 200003.
            point.RewardItems = Items(200000 + p, 3);
            point.MusicChallengeData = MusicChallengeData{101 + p, 2, 3, 12, {}};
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
    // The whole state is encoded again before each island to measure it. That is slow but happens
    // once, since State keeps the result. The check comes before the addition, so the last island
    // is the one that crosses the limit.
    for (int map = 0; Encode(state).size() < 1024 * 1024; ++map)
        (*state.MapValueStateDatas)[std::to_string(map)] = Island(map);
    return state;
}

// Must run on the thread bound as the main thread: the reply arrives as posted work, so blocking
// without RunPending would leave the task incomplete.
template <class T>
T Wait(engine::Task<T>& task) {
    // As the baseline's client, the main thread sleeps until the reply is handed to it.
    while (!task.IsCompleted()) {
        // Sleeps only when nothing was pending, and for at most 5 ms at a time before the task is
        // checked again.
        if (engine::MainThread::RunPending() == 0)
            engine::MainThread::WaitForPosted(std::chrono::milliseconds(5));
    }
    // Moves the large reply out instead of copying it, so a task can be waited on only once.
    return std::move(task).Result();
}

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Takes the nearest rank from a sorted copy, leaving the caller's order alone. For 1000 values and
// 0.99, 0.99 * 999 + 0.5 is 989.51, so index 989, the 990th smallest, is returned. Needs at least
// one value, since size() - 1 would wrap on an empty vector.
double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// The state every fetch returns, and its bytes.
const ApiSaveData& State() {
    // Built on first use and then shared by both benchmarks, so they work on the same data.
    static const ApiSaveData state = MegabyteState();
    return state;
}

const Bytes& StateBytes() {
    static const Bytes bytes = Encode(State());
    return bytes;
}

// Rate and mean come from the wall time of the whole loop, including the work between calls, while
// the percentiles see only the single calls. 1000 calls in 2500 ms give 400 calls per second and a
// mean of 2.5 ms. The latencies must not be empty.
void Report(benchmark::State& state, const std::vector<double>& latencies, double totalMs) {
    const double calls = static_cast<double>(latencies.size());
    state.counters["calls_per_s"] = 1000.0 * calls / totalMs;
    state.counters["mean_ms"] = totalMs / calls;
    state.counters["p50_ms"] = Percentile(latencies, 0.50);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
    state.counters["max_ms"] = *std::max_element(latencies.begin(), latencies.end());
    state.counters["reply_kB"] = static_cast<double>(StateBytes().size()) / 1024.0;
}

void WholeSaveFetch(benchmark::State& state) {
    // Comes before the first fetch, because Wait runs the posted replies on this thread.
    engine::MainThread::BindToCurrentThread();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brim-bench-fetch-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    DevUserState seeded;
    seeded.Save = State();
    // The save is on disk before the store opens the folder, under the user that the token names
    // and the loop checks.
    UserStore::Write(folder, kUser, seeded);

    DevServerSettings settings;
    settings.dataFolder = folder;
    settings.identityKey = kIdentityKey;
    const std::string token = Token();
    // Store, handler, server and client are each built on the one before, so their reverse
    // destruction takes the users down before what they use.
    UserStore store(folder);
    DevRequestHandler handler(settings, store);
    DevGameServer server(handler);
    std::string error;
    // Port 0 lets the system pick a free port, which the client needs below; a returned 0 means
    // the start failed and error holds the reason.
    const int port = server.Start("127.0.0.1", 0, &error);
    if (port == 0) {
        state.SkipWithError(error.c_str());
        return;
    }
    Service::TavrinGeneralServiceClient client("http://127.0.0.1", port);

    for (auto _ : state) {
        const int calls = Calls();
        std::vector<double> latencies;
        latencies.reserve(calls);
        const auto begin = Clock::now();
        // Each reply is kept until the next call is on its way (so is the baseline's).
        std::optional<ApiSaveData> kept;
        for (int i = 0; i < calls; ++i) {
            const auto callStart = Clock::now();
            engine::Task<std::optional<ApiSaveData>> call = client.FetchAllSaveDataAsync(kUser, token);
            // Frees the previous reply while the new request is under way, so the cost of freeing
            // it overlaps the round trip.
            kept.reset();
            std::optional<ApiSaveData> fetched = Wait(call);
            // Stopped before the check and the move, so neither counts towards the latency.
            latencies.push_back(Milliseconds(Clock::now() - callStart));
            if (!fetched || fetched->SID != kUser) {
                state.SkipWithError("a fetch did not return the state");
                return;
            }
            kept = std::move(fetched);
        }
        // Taken before Report, whose first use of StateBytes encodes the whole state.
        const double totalMs = Milliseconds(Clock::now() - begin);
        Report(state, latencies, totalMs);
        // The codec's part, measured warm after the calls: the client's decode of the reply (its share
        // of a call), and what the server's encode costs when the state has changed (the server
        // answers an unchanged state from its encoded copy).
        state.PauseTiming();
        const int codecRuns = brim::bench::SmokeRun() ? 1 : 100;
        auto started = Clock::now();
        for (int i = 0; i < codecRuns; ++i)
            benchmark::DoNotOptimize(Encode(State()));
        const double encodeMs = Milliseconds(Clock::now() - started) / codecRuns;
        // Report has already filled StateBytes, so this loop times decoding alone.
        started = Clock::now();
        for (int i = 0; i < codecRuns; ++i)
            benchmark::DoNotOptimize(Decode<std::optional<ApiSaveData>>(StateBytes()));
        const double decodeMs = Milliseconds(Clock::now() - started) / codecRuns;
        state.counters["encode_ms"] = encodeMs;
        state.counters["decode_ms"] = decodeMs;
        // Decode time against the mean call: 1 ms of a 4 ms mean gives 25.
        state.counters["decode_share_pct"] = 100.0 * decodeMs / (totalMs / calls);
        state.ResumeTiming();
    }
    // The server stops before its data folder is deleted, so no request is still using the files.
    server.Shutdown();
    std::filesystem::remove_all(folder);
}
// One iteration is already a full run of Calls() fetches, and a further one would overwrite the
// counters. Real time is used because the main thread sleeps while it waits, which CPU time would
// not show.
BENCHMARK(WholeSaveFetch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline's server: every call is answered with the same prepared reply.
class PlainReplyService final : public grpc::CallbackGenericService {
public:
    // Copies the bytes into a slice once; the replies then share that slice by reference count, so
    // no call pays for another copy.
    explicit PlainReplyService(const Bytes& reply) : reply_(reply.data(), reply.size()) {}

    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext*) override {
        return new Reactor(reply_);  // deletes itself when gRPC is done with it
    }

private:
    class Reactor final : public grpc::ServerGenericBidiReactor {
    public:
        // Starts reading at once, so the reply goes out only after the request has arrived. Both
        // buffers are members because gRPC uses them until the operations end.
        explicit Reactor(const grpc::Slice& reply) : response_(&reply, 1) { StartRead(&request_); }
        void OnReadDone(bool ok) override {
            // A failed read means the client sent no message, so the call ends with an error and
            // no reply.
            if (!ok) {
                Finish(grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "no request"));
                return;
            }
            // Sends the reply and the status in one operation, which ends the call; no Finish may
            // follow.
            StartWriteAndFinish(&response_, grpc::WriteOptions(), grpc::Status::OK);
        }
        // The last callback gRPC makes on a reactor, so this is the point where it can be deleted.
        void OnDone() override { delete this; }

    private:
        grpc::ByteBuffer request_;
        grpc::ByteBuffer response_;
    };

    grpc::Slice reply_;
};

void PlainGrpcReply(benchmark::State& state) {
    // Declared before the server so that it outlives it, as gRPC keeps only a pointer to a
    // registered service.
    PlainReplyService service(StateBytes());
    grpc::ServerBuilder builder;
    int port = 0;
    // The chosen port is written only when BuildAndStart runs, so it is checked after that call.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    builder.RegisterCallbackGenericService(&service);
    builder.SetMaxSendMessageSize(DevGameServer::MaxMessageBytes);
    std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
    if (!server || port == 0) {
        state.SkipWithError("the plain server could not listen");
        return;
    }
    grpc::ChannelArguments arguments;
    // The same limit as on the sending side, so the client does not refuse a reply that the server
    // may send.
    arguments.SetMaxReceiveMessageSize(DevGameServer::MaxMessageBytes);
    grpc::GenericStub stub(grpc::CreateCustomChannel("127.0.0.1:" + std::to_string(port),
                                                     grpc::InsecureChannelCredentials(), arguments));
    const Bytes request = Encode(NullableString(kUser));
    const grpc::Slice requestSlice(request.data(), request.size());

    for (auto _ : state) {
        const int calls = Calls();
        std::vector<double> latencies;
        latencies.reserve(calls);
        const auto begin = Clock::now();
        std::unique_ptr<grpc::ByteBuffer> kept;
        for (int i = 0; i < calls; ++i) {
            const auto callStart = Clock::now();
            // A ClientContext serves a single call, so each pass makes a new one.
            grpc::ClientContext context;
            grpc::ByteBuffer requestBuffer(&requestSlice, 1);
            auto response = std::make_unique<grpc::ByteBuffer>();
            std::mutex mutex;
            std::condition_variable done;
            bool finished = false;
            grpc::Status status;
            stub.UnaryCall(&context, kMethod, grpc::StubOptions(), &requestBuffer, response.get(),
                           [&](grpc::Status result) {
                               // Runs on a gRPC thread and writes to locals of this pass, which
                               // stay alive because the loop waits for finished. Notifying under
                               // the lock keeps the waiter from moving on, and destroying the
                               // condition variable, before the notification is done.
                               std::lock_guard lock(mutex);
                               status = std::move(result);
                               finished = true;
                               done.notify_one();
                           });
            // Same place as in the fetch loop, so both sides pay for freeing the old reply at the
            // same moment.
            kept.reset();
            std::unique_lock lock(mutex);
            // The predicate covers a reply that arrived before the wait began, as well as spurious
            // wakeups.
            done.wait(lock, [&] { return finished; });
            latencies.push_back(Milliseconds(Clock::now() - callStart));
            // Compares only the length, which is cheap and still catches a missing or cut reply.
            if (!status.ok() || response->Length() != StateBytes().size()) {
                state.SkipWithError("a plain call did not return the bytes");
                return;
            }
            kept = std::move(response);
        }
        Report(state, latencies, Milliseconds(Clock::now() - begin));
    }
    // Calls still running after two seconds are cancelled, so the shutdown cannot hang on them.
    server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
}
BENCHMARK(PlainGrpcReply)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Initialised at program start, so the pair is registered before any benchmark runs. Both names
// must match the benchmark functions above; the value itself carries no information.
const bool compared = [] {
    brim::bench::CompareWith("WholeSaveFetch", "PlainGrpcReply",
                             "plain grpc++ unary calls on loopback replying with the same bytes",
                             brim::bench::Clock::Real);
    return true;
}();

}  // namespace

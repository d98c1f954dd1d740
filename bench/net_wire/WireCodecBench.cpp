// Decoding and encoding a whole player state (about 1 MB at scale 1, and 4 and 16 times as many
// characters, works, islands and items) against msgpack-cxx over the same bytes: its generic unpack
// (to an object tree, strings copied into its zone) and its pack of that tree into a buffer made the
// final size up front. Decode and Encode are called as the game calls them; every result lives until
// the next iteration replaces it.
#include <benchmark/benchmark.h>

#include <memory>
#include <msgpack.hpp>

#include "bench/support/BenchSupport.h"
#include "net/wire/EnvelopeRecords.h"
#include "net/wire/WireCodec.h"

namespace {

using namespace wire;

// Builds one synthetic player state per scale, encodes it once, and times four loops over that
// sample: the game's Decode and Encode, and msgpack-cxx's unpack and pack. The encoded bytes are
// the input of both unpacking loops, the expected output of WireEncode and the size that
// throughput is reported against, so the four figures can be compared. Samples are fetched before
// a timed loop starts, and results are checked after it ends, so neither is timed. The state is
// made only from indices and a fixed base time, so every run measures the same data.
UtcTime At(int64_t seconds) {
    return *UtcTime::FromUnix(1'700'000'000 + seconds, 0);
}

std::vector<std::optional<ItemValueStateData>> Items(int first, int count) {
    std::vector<std::optional<ItemValueStateData>> items;
    for (int i = 0; i < count; ++i) {
        // IDs run upwards from first and counts rise in sevens from zero: Items(100100, 6) gives
        // 100100 to 100105 with counts 0, 7, 14, 21, 28 and 35.
        items.push_back(ItemValueStateData{first + i, i * 7});
    }
    return items;
}

MissionValueStateData Mission(int map, int index) {
    MissionValueStateData mission;
    // LargeState uses this ID as the key in the island's mission map, so it has to differ for each
    // index: map 1, index 0 gives Mission_1_0_AreaExplore.
    mission.ID = "Mission_" + std::to_string(map) + "_" + std::to_string(index) + "_AreaExplore";
    mission.SerialWorkType = 5;
    mission.SerialState = 2;
    mission.StartTime = At(index);
    mission.EndTime = At(index + 3600);
    for (int p = 0; p < 4; ++p) {
        SearchPointWorkingData point;
        point.ID = p + 10;
        point.RewardItems = Items(200000 + p, 3);
        point.MusicChallengeData = MusicChallengeData{101 + p, 2, 3, 12, {}};
        // PointDatas is written through without being assigned first, here as in the other
        // builders, so a default-constructed record must already hold its lists and nested
        // records.
        mission.PointDatas->push_back(point);
    }
    mission.ExtraReward = Items(100000, 2);
    mission.Reward = Items(100100, 6);
    return mission;
}

BuildingValueStateData Building(int id) {
    BuildingValueStateData building;
    building.ID = id;
    building.Level = 3;
    building.StartTime = At(id);
    building.EndTime = At(id + 600);
    building.BuildingMakeStateData->FinishProductList = std::vector<int32_t>{1001, 1002, 1003};
    building.BuildingMakeStateData->WaitProductList = std::vector<int32_t>{1004, 1005};
    building.BuildingMakeStateData->BuildingProductProgress->ProductID = 1006;
    for (int slot = 0; slot < 4; ++slot) {
        building.BuildingCampfireStateData->CampfireQuestDatas->push_back(
            CampfireQuestData{300 + slot, At(slot), {}});
    }
    building.BuildingWorkPlaceStateDate->Reward = ItemValueStateData{5000, 2};
    return building;
}

// Only the outer counts grow with scale; the contents of one island stay fixed at 60 areas, 40
// buildings, 40 missions and 150 items. At scale 4 that makes 2400 characters and works, 48
// islands and 2000 top-level items, so the size grows by the number of records and not by their
// depth.
ApiSaveData LargeState(int scale) {
    ApiSaveData state;
    state.SID = "user-0123456789";
    state.AppVer = "1.4.2";
    state.LoginTime = At(0);
    for (int i = 0; i < 400 * scale; ++i) {
        state.PlayerInfoData->SongUnlockList->push_back(i);
        state.PlayerInfoData->DialogueUnlcokList->push_back("S" + std::to_string(i) + "_D3");
    }
    for (int id = 1; id <= 600 * scale; ++id) {
        CharacterValueStateData character;
        character.ID = id;
        character.IsHave = true;
        // Levels cycle through 1 to 50: id 49 gives 50 and id 50 starts again at 1.
        character.Level = id % 50 + 1;
        for (int map = 1; map <= 3; ++map) {
            (*character.CharacterEquValueDatas)[std::to_string(map)] =
                CharacterEquValueData{map, "E_" + std::to_string(id), At(map), {}};
        }
        (*state.CharacterValueStateDatas)[std::to_string(id)] = character;
        WorkValueStateData work;
        work.CharID = id;
        work.SerialWorkType = id % 6;
        work.MissionID = "Mission_1_" + std::to_string(id) + "_AreaExplore";
        (*state.WorkValueStateDatas)[std::to_string(id)] = work;
    }
    for (int map = 1; map <= 12 * scale; ++map) {
        MapValueStateData island;
        island.ID = map;
        for (int area = 1; area <= 60; ++area) {
            AreaValueStateData record;
            record.ID = area;
            record.SerialState = area % 7;
            record.StartTime = At(area);
            (*island.AreaStateDatas)[std::to_string(area)] = record;
        }
        for (int building = 1; building <= 40; ++building) {
            (*island.BuildingStateDatas)[std::to_string(building)] = Building(building);
        }
        for (int mission = 0; mission < 40; ++mission) {
            // The key is read from the finished record, so the map key and the ID inside the
            // record cannot differ.
            const auto record = Mission(map, mission);
            (*island.MissionStateDatas)[*record.ID] = record;
        }
        for (int item = 0; item < 150; ++item) {
            (*island.ItemStateDatas)[std::to_string(300000 + item)] = ItemValueStateData{300000 + item, item};
        }
        (*state.MapValueStateDatas)[std::to_string(map)] = island;
    }
    for (int item = 0; item < 500 * scale; ++item) {
        (*state.ItemValueStateDatas)[std::to_string(100000 + item)] =
            ItemValueStateData{100000 + item, item * 3};
    }
    return state;
}

struct Sample {
    ApiSaveData state;
    Bytes bytes;
};

Sample MakeSample(int scale) {
    Sample sample{LargeState(scale), {}};
    // Encodes the sample's own copy of the state, so the bytes and the state describe the same
    // data.
    sample.bytes = Encode(sample.state);
    return sample;
}

const Sample& SampleAt(int scale) {
    // The qualified name reaches the shared helper of the same name, which is given MakeSample as
    // its builder.
    return brim::bench::SampleAt<Sample>(scale, MakeSample);
}

void Count(benchmark::State& state, const Sample& sample) {
    // Uses the encoded size for decoding and encoding alike, so bytes per second means the same in
    // all four benchmarks.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.bytes.size()));
    state.counters["kB"] = static_cast<double>(sample.bytes.size()) / 1024.0;
}

const char* Data(const Bytes& bytes) {
    // msgpack-cxx takes char pointers. This is a view without a copy, valid only while the bytes
    // live and are not resized.
    return reinterpret_cast<const char*>(bytes.data());
}

void WireDecode(benchmark::State& state) {
    const Sample& sample = SampleAt(static_cast<int>(state.range(0)));
    // Declared outside the loop so that the last result survives for the check below. Replacing
    // the previous result happens inside the loop, so releasing it is part of the measured time.
    DecodeResult<ApiSaveData> decoded;
    for (auto _ : state) {
        decoded = Decode<ApiSaveData>(sample.bytes);
        benchmark::DoNotOptimize(decoded);
    }
    // Ok is tested first because the value is dereferenced next. Encoding the decoded state again
    // must give the very same bytes, which also catches a field that was lost without a decoding
    // error.
    if (!decoded.Ok() || Encode(*decoded.value) != sample.bytes)
        state.SkipWithError("the state did not decode");
    Count(state, sample);
}
BENCHMARK(WireDecode)->Apply(brim::bench::AtScales);

void WireEncode(benchmark::State& state) {
    const Sample& sample = SampleAt(static_cast<int>(state.range(0)));
    Bytes bytes;
    for (auto _ : state) {
        bytes = Encode(sample.state);
        benchmark::DoNotOptimize(bytes.data());
    }
    if (bytes != sample.bytes)
        state.SkipWithError("the state encoded to other bytes");
    Count(state, sample);
}
BENCHMARK(WireEncode)->Apply(brim::bench::AtScales);

void MsgpackUnpack(benchmark::State& state) {
    const Sample& sample = SampleAt(static_cast<int>(state.range(0)));
    // The handle owns the zone that the object tree lives in, so the tree is released when the
    // next iteration assigns a new handle.
    msgpack::object_handle handle;
    for (auto _ : state) {
        handle = msgpack::unpack(Data(sample.bytes), sample.bytes.size());
        benchmark::DoNotOptimize(handle.get());
    }
    Count(state, sample);
}
BENCHMARK(MsgpackUnpack)->Apply(brim::bench::AtScales);

void MsgpackPack(benchmark::State& state) {
    const Sample& sample = SampleAt(static_cast<int>(state.range(0)));
    // Unpacked once before the loop, so only packing is timed. The handle must outlive the loop
    // because the tree belongs to it.
    const msgpack::object_handle handle = msgpack::unpack(Data(sample.bytes), sample.bytes.size());
    std::unique_ptr<msgpack::sbuffer> buffer;
    for (auto _ : state) {
        // The new buffer is made before the old one is released, so two exist for a moment in each
        // iteration after the first. Both the allocation and the release are timed.
        buffer = std::make_unique<msgpack::sbuffer>(sample.bytes.size());
        msgpack::pack(*buffer, handle.get());
        benchmark::DoNotOptimize(buffer->data());
    }
    // Compares only the length, which shows that both encoders produced the same amount of output
    // for the throughput figures.
    if (buffer->size() != sample.bytes.size())
        state.SkipWithError("msgpack-cxx packed another size");
    Count(state, sample);
}
BENCHMARK(MsgpackPack)->Apply(brim::bench::AtScales);

// The initialiser runs before main, which registers the pairs without a call from elsewhere. The
// names are plain strings and must match the benchmark functions above, so rename both together.
const bool compared = [] {
    brim::bench::CompareWith("WireDecode", "MsgpackUnpack", "msgpack::unpack of the same bytes");
    brim::bench::CompareWith("WireEncode", "MsgpackPack",
                             "msgpack::pack of the unpacked tree, buffer made the final size");
    return true;
}();

}  // namespace

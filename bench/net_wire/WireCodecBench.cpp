// Decoding and encoding a whole player state of about 1 MB, against msgpack-cxx's own generic unpack
// (to an object tree) and pack (of that tree) over the same bytes.
#include <benchmark/benchmark.h>

#include <msgpack.hpp>

#include "net/wire/EnvelopeRecords.h"
#include "net/wire/WireCodec.h"

namespace {

using namespace wire;

UtcTime At(int64_t seconds) {
    return *UtcTime::FromUnix(1'700'000'000 + seconds, 0);
}

std::vector<std::optional<ItemValueStateData>> Items(int first, int count) {
    std::vector<std::optional<ItemValueStateData>> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(ItemValueStateData{first + i, i * 7});
    }
    return items;
}

MissionValueStateData Mission(int map, int index) {
    MissionValueStateData mission;
    mission.ID = "Mission_" + std::to_string(map) + "_" + std::to_string(index) + "_AreaExplore";
    mission.SerialWorkType = 5;
    mission.SerialState = 2;
    mission.StartTime = At(index);
    mission.EndTime = At(index + 3600);
    for (int p = 0; p < 4; ++p) {
        SearchPointWorkingData point;
        point.ID = p + 10;
        point.RewardItems = Items(200000 + p, 3);
        point.MusicChallengeData = MusicChallengeData{101 + p, 2, 3, 12};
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
            CampfireQuestData{300 + slot, At(slot)});
    }
    building.BuildingWorkPlaceStateDate->Reward = ItemValueStateData{5000, 2};
    return building;
}

ApiSaveData LargeState() {
    ApiSaveData state;
    state.SID = "user-0123456789";
    state.AppVer = "1.4.2";
    state.LoginTime = At(0);
    for (int i = 0; i < 400; ++i) {
        state.PlayerInfoData->SongUnlockList->push_back(i);
        state.PlayerInfoData->DialogueUnlcokList->push_back("S" + std::to_string(i) + "_D3");
    }
    for (int id = 1; id <= 600; ++id) {
        CharacterValueStateData character;
        character.ID = id;
        character.IsHave = true;
        character.Level = id % 50 + 1;
        for (int map = 1; map <= 3; ++map) {
            (*character.CharacterEquValueDatas)[std::to_string(map)] =
                CharacterEquValueData{map, "E_" + std::to_string(id), At(map)};
        }
        (*state.CharacterValueStateDatas)[std::to_string(id)] = character;
        WorkValueStateData work;
        work.CharID = id;
        work.SerialWorkType = id % 6;
        work.MissionID = "Mission_1_" + std::to_string(id) + "_AreaExplore";
        (*state.WorkValueStateDatas)[std::to_string(id)] = work;
    }
    for (int map = 1; map <= 12; ++map) {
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
            const auto record = Mission(map, mission);
            (*island.MissionStateDatas)[*record.ID] = record;
        }
        for (int item = 0; item < 150; ++item) {
            (*island.ItemStateDatas)[std::to_string(300000 + item)] = ItemValueStateData{300000 + item, item};
        }
        (*state.MapValueStateDatas)[std::to_string(map)] = island;
    }
    for (int item = 0; item < 500; ++item) {
        (*state.ItemValueStateDatas)[std::to_string(100000 + item)] =
            ItemValueStateData{100000 + item, item * 3};
    }
    return state;
}

const Bytes& StateBytes() {
    static const Bytes bytes = Encode(LargeState());
    return bytes;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * StateBytes().size()));
    state.counters["size_kB"] = static_cast<double>(StateBytes().size()) / 1024.0;
}

void WireDecode(benchmark::State& state) {
    const Bytes& bytes = StateBytes();
    for (auto _ : state) {
        auto decoded = Decode<ApiSaveData>(bytes);
        benchmark::DoNotOptimize(decoded);
    }
    SetBytes(state);
}
BENCHMARK(WireDecode)->Unit(benchmark::kMillisecond);

void WireEncode(benchmark::State& state) {
    const ApiSaveData record = *Decode<ApiSaveData>(StateBytes()).value;
    for (auto _ : state) {
        MessagePackWriter writer;
        writer.Reserve(StateBytes().size());
        EncodeInto(writer, record);
        benchmark::DoNotOptimize(writer.Bytes().data());
    }
    SetBytes(state);
}
BENCHMARK(WireEncode)->Unit(benchmark::kMillisecond);

void MsgpackUnpack(benchmark::State& state) {
    const Bytes& bytes = StateBytes();
    for (auto _ : state) {
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        benchmark::DoNotOptimize(handle.get());
    }
    SetBytes(state);
}
BENCHMARK(MsgpackUnpack)->Unit(benchmark::kMillisecond);

void MsgpackPack(benchmark::State& state) {
    const Bytes& bytes = StateBytes();
    msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (auto _ : state) {
        msgpack::sbuffer buffer(bytes.size());
        msgpack::pack(buffer, handle.get());
        benchmark::DoNotOptimize(buffer.data());
    }
    SetBytes(state);
}
BENCHMARK(MsgpackPack)->Unit(benchmark::kMillisecond);

}  // namespace

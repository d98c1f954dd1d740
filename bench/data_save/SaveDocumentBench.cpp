// Load and store of a large player save (about 1 MB of JSON) against a raw parse and dump of the
// same text with nlohmann-json.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/save/model/SaveData.h"
#include "data/save/store/SaveDocument.h"
#include "data/save/store/SaveStrategy_Editor.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/JsonText.h"

namespace {

MissionValueStateData LargeMission(const std::string& id, int seed) {
    MissionValueStateData mission(id);
    mission.WorkType = eWorkType::MissionPoint;
    mission.HuntID = seed;
    for (int point = 0; point < 4; ++point) {
        SearchPointWorkingData working(300000 + point);
        working.RewardItems = {{200 + point, 2}, {300 + point, 1}};
        working.MusicChallengeData = MusicChallengeData{seed % 30, 1, 2, 3};
        mission.PointDatas.push_back(working);
    }
    mission.SPEventData = SPEventPointData{"EV" + std::to_string(seed), 0};
    mission.Reward = {{200, 8}, {300, 4}};
    return mission;
}

SaveData LargeSave() {
    SaveData save;
    save.SID = "bench-user";
    for (int id = 0; id < 300; ++id) {
        save.PlayerInfoData->SongUnlockList.push_back(id);
        save.PlayerInfoData->FinishGameTaskList.push_back("GT_" + std::to_string(id));
        save.PlayerInfoData->ItemInfoStateDatas.Set(std::to_string(100000 + id),
                                                    ItemInfoStateData{100000 + id, id});
    }
    const auto someTime =
        engine::DateTime::FromParts(2026, 6, 1, 12, 30, 15, 250, engine::DateTimeKind::Utc).value();
    for (int id = 0; id < 400; ++id) {
        CharacterValueStateData character(id);
        character.IsHave = true;
        character.RecoverTimeS = someTime;
        character.SetCharacterEquValueData(id % 5, "E" + std::to_string(id), someTime);
        save.CharacterValueStateDatas.Set(id, character);
        WorkValueStateData work(id);
        work.WorkType = eWorkType::HuntArea;
        work.MissionID = "Mission_" + std::to_string(id) + "_HuntArea";
        save.WorkValueStateDatas.Set(id, work);
    }
    for (int mapID = 0; mapID < 5; ++mapID) {
        MapValueStateData map(mapID);
        for (int id = 0; id < 40; ++id) {
            map.AreaStateDatas.Set(id, AreaValueStateData(id));
            BuildingValueStateData building(id);
            building.BuildingCampfireStateData.CampfireQuestDatas = {CampfireQuestData(1),
                                                                     CampfireQuestData(2)};
            map.BuildingStateDatas.Set(id, building);
            map.ItemStateDatas.Set(200 + id, ItemValueStateData(200 + id, id));
            map.EquipageStateDatas.Set("E" + std::to_string(id),
                                       EquipageValueStateData("E" + std::to_string(id)));
        }
        for (int id = 0; id < 30; ++id) {
            const std::string key = "Mission_" + std::to_string(id) + "_HuntArea";
            map.MissionStateDatas.Set(key, LargeMission(key, id));
        }
        save.MapValueStateDatas.Set(mapID, map);
    }
    for (int id = 0; id < 200; ++id)
        save.ItemValueStateDatas.Set(100000 + id, ItemValueStateData(100000 + id, id * 7));
    return save;
}

const SaveData& Save() {
    static const SaveData save = LargeSave();
    return save;
}

const std::string& Text() {
    static const std::string text = SaveDocument::Write(Save());
    return text;
}

void BM_SaveDocument_Write(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDocument::Write(Save()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
    state.counters["bytes"] = static_cast<double>(Text().size());
}
BENCHMARK(BM_SaveDocument_Write)->Unit(benchmark::kMillisecond);

void BM_SaveDocument_Read(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDocument::Read(Text()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_SaveDocument_Read)->Unit(benchmark::kMillisecond);

void BM_RawJson_Dump(benchmark::State& state) {
    const auto json = nlohmann::ordered_json::parse(Text());
    for (auto _ : state)
        benchmark::DoNotOptimize(json.dump(2));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_RawJson_Dump)->Unit(benchmark::kMillisecond);

void BM_RawJson_Parse(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(Text()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_RawJson_Parse)->Unit(benchmark::kMillisecond);

// The file store end to end (its atomic write flushes to disk).
struct BenchFolder {
    BenchFolder() {
        path = std::filesystem::temp_directory_path() / "brim-save-bench";
        std::filesystem::create_directories(path);
        engine::DataFolder::SetOverride(path);
    }
    ~BenchFolder() {
        engine::DataFolder::ClearOverride();
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path;
};

void BM_FileStore_Save(benchmark::State& state) {
    BenchFolder folder;
    SaveStrategy_Editor store;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Save(Save()));
}
BENCHMARK(BM_FileStore_Save)->Unit(benchmark::kMillisecond);

void BM_FileStore_Load(benchmark::State& state) {
    BenchFolder folder;
    SaveStrategy_Editor store;
    store.Save(Save());
    for (auto _ : state) {
        engine::Task<LoadSaveDataResult> task = store.Load("bench-user");
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(BM_FileStore_Load)->Unit(benchmark::kMillisecond);

}  // namespace

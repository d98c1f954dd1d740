// Load and store of a large player save (about 1 MB of JSON at scale 1, and 4 and 16 times the entries
// of every dictionary and list) against nlohmann-json's parse and dump of the same text. Two baselines:
// nlohmann::json (objects as std::map) and nlohmann::ordered_json (the tree the save used to go
// through); each result lives until the next iteration replaces it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/support/BenchSupport.h"
#include "data/save/model/SaveData.h"
#include "data/save/store/SaveDocument.h"
#include "data/save/store/SaveStrategy_Editor.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/JsonText.h"

namespace {

// Builds one mission of fixed shape: four points with two rewards each, plus two rewards of its
// own. The seed changes values, not list lengths, so missions differ in content but hardly in
// size. Seed 7 gives HuntID 7 and the event text EV7.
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

// Scale 1 is about 1 MB; every count grows with the scale, no record grows.
SaveData LargeSave(int scale) {
    SaveData save;
    save.SID = "bench-user";
    for (int id = 0; id < 300 * scale; ++id) {
        save.PlayerInfoData->SongUnlockList.push_back(id);
        save.PlayerInfoData->FinishGameTaskList.push_back("GT_" + std::to_string(id));
        // Keys start at 100000 so that they keep six digits at the larger scales too: scale 16
        // ends at 100000 + 4799 = 104799.
        save.PlayerInfoData->ItemInfoStateDatas.Set(std::to_string(100000 + id),
                                                    ItemInfoStateData{100000 + id, id});
    }
    // A fixed instant instead of the clock, so the save and its text come out the same in each
    // run.
    const auto someTime =
        engine::DateTime::FromParts(2026, 6, 1, 12, 30, 15, 250, engine::DateTimeKind::Utc).value();
    for (int id = 0; id < 400 * scale; ++id) {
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
    // Scale multiplies the maps, not what is in them: each gets 40 areas, buildings, items and
    // equipages and 30 missions. Scale 4 therefore means 20 maps and 600 missions.
    for (int mapID = 0; mapID < 5 * scale; ++mapID) {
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
    for (int id = 0; id < 200 * scale; ++id)
        save.ItemValueStateDatas.Set(100000 + id, ItemValueStateData(100000 + id, id * 7));
    return save;
}

// A save together with the text written from it. The text is the input of the load and parse runs
// and the expected output of the store run, so the two must stay in step.
struct Sample {
    SaveData save;
    std::string text;
};

Sample MakeSample(int scale) {
    Sample sample{LargeSave(scale), {}};
    sample.text = SaveDocument::Write(sample.save);
    return sample;
}

const Sample& SampleAt(int scale) {
    return brim::bench::SampleAt<Sample>(scale, MakeSample);
}

// Call after the timing loop, when state.iterations() holds the final count. The size is that of
// the sample text even where a run produced other text, so the byte rates share one base and can
// be compared.
void Count(benchmark::State& state, const Sample& sample) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.text.size()));
    state.counters["kB"] = static_cast<double>(sample.text.size()) / 1024.0;
}

void SaveLoad(benchmark::State& state) {
    const Sample& sample = SampleAt(static_cast<int>(state.range(0)));
    engine::JsonReadResult<SaveData> read;
    for (auto _ : state) {
        read = SaveDocument::Read(sample.text);
        benchmark::DoNotOptimize(read);
    }
    // Checked after the loop so that the deep comparison is not timed. It covers the last
    // iteration's result, which is why read is declared outside the loop.
    if (!read.Ok() || read.value != sample.save)
        state.SkipWithError("the save did not read back");
    Count(state, sample);
}
BENCHMARK(SaveLoad)->Apply(brim::bench::AtScales);

void SaveStore(benchmark::State& state) {
    const Sample& sample = SampleAt(static_cast<int>(state.range(0)));
    std::string text;
    for (auto _ : state) {
        text = SaveDocument::Write(sample.save);
        benchmark::DoNotOptimize(text.data());
    }
    // The text has to match byte for byte what MakeSample wrote from the same save, so Write must
    // be deterministic: a timestamp of the moment of writing would fail here.
    if (text != sample.text)
        state.SkipWithError("the save wrote other bytes");
    Count(state, sample);
}
BENCHMARK(SaveStore)->Apply(brim::bench::AtScales);

template <typename Json>
void Parse(benchmark::State& state) {
    const Sample& sample = SampleAt(static_cast<int>(state.range(0)));
    Json json;
    for (auto _ : state) {
        json = Json::parse(sample.text);
        benchmark::DoNotOptimize(json);
    }
    Count(state, sample);
}
BENCHMARK(Parse<nlohmann::json>)->Name("NlohmannParse")->Apply(brim::bench::AtScales);
BENCHMARK(Parse<nlohmann::ordered_json>)->Name("NlohmannOrderedParse")->Apply(brim::bench::AtScales);

template <typename Json>
void Dump(benchmark::State& state) {
    const Sample& sample = SampleAt(static_cast<int>(state.range(0)));
    // Parsed before the loop, so the loop times the dump alone. nlohmann::json sorts its keys, so
    // its text can order members differently from the sample and need not match it.
    const Json json = Json::parse(sample.text);
    std::string text;
    for (auto _ : state) {
        text = json.dump(2);
        benchmark::DoNotOptimize(text.data());
    }
    Count(state, sample);
}
BENCHMARK(Dump<nlohmann::json>)->Name("NlohmannDump")->Apply(brim::bench::AtScales);
BENCHMARK(Dump<nlohmann::ordered_json>)->Name("NlohmannOrderedDump")->Apply(brim::bench::AtScales);

// The initializer runs for its side effects as the program starts; the bool just gives it a place
// to run. The names must equal the registered ones: the function name for SaveLoad and SaveStore,
// the Name() text for the templates.
const bool compared = [] {
    brim::bench::CompareWith("SaveLoad", "NlohmannParse", "nlohmann::json::parse of the same text");
    brim::bench::CompareWith("SaveLoad", "NlohmannOrderedParse",
                             "nlohmann::ordered_json::parse of the same text");
    brim::bench::CompareWith("SaveStore", "NlohmannDump", "nlohmann::json::dump(2) of the parsed text");
    brim::bench::CompareWith("SaveStore", "NlohmannOrderedDump",
                             "nlohmann::ordered_json::dump(2) of the parsed text");
    return true;
}();

// The file store end to end (its atomic write flushes to disk), at scale 1.
struct BenchFolder {
    // The process id in the name keeps two runs at the same time out of each other's folder.
    // Create this before the store, so that the override is in place first and the folder outlives
    // the store.
    BenchFolder() {
        path = std::filesystem::temp_directory_path() / ("brim-save-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        engine::DataFolder::SetOverride(path);
    }
    ~BenchFolder() {
        // The override is cleared first, so DataFolder does not point at a folder that is being
        // deleted.
        engine::DataFolder::ClearOverride();
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path;
};

void FileStoreSave(benchmark::State& state) {
    BenchFolder folder;
    SaveStrategy_Editor store;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Save(SampleAt(1).save));
}
BENCHMARK(FileStoreSave)->Unit(benchmark::kMillisecond);

void FileStoreLoad(benchmark::State& state) {
    BenchFolder folder;
    SaveStrategy_Editor store;
    // Writes the file that the loop reads, once and outside the timing. The id passed to Load is
    // the SID set in LargeSave; change both together.
    store.Save(SampleAt(1).save);
    for (auto _ : state) {
        engine::Task<LoadSaveDataResult> task = store.Load("bench-user");
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(FileStoreLoad)->Unit(benchmark::kMillisecond);

}  // namespace

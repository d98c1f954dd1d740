// The song catalogue at 500 generated songs: building it with its ten sorted lists, one re-sort per sort
// mode, and the record statistics with the rating.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/PreferenceSystem.h"
#include "data/tables/songs/SongSheet.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "songs/ISongOwnership.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"

namespace {

constexpr int SongCount = 500;

// Every even song is owned; every fifth has its charts granted.
class BenchOwnership final : public ISongOwnership {
public:
    bool Have_SongUnlock(int songId) const override { return songId % 2 == 0; }
    bool Have_ChartUnlock(int songId, int) const override { return songId % 5 == 0; }
    bool Have_ChartUnlockMap(int, int) const override { return false; }
    bool Have_EventUnlock(const std::string&) const override { return false; }
    bool Songtest() const override { return false; }
};

std::vector<SongSheet> GeneratedRows() {
    std::vector<SongSheet> rows;
    for (int id = 1; id <= SongCount; ++id) {
        SongSheet row;
        row.Index = std::to_string(id);
        row.Id = id;
        // Sort keys in scrambled orders, so every mode moves entries.
        row.Sort = (id * 7919) % SongCount;
        row.Sortsong = (id * 104729) % SongCount;
        row.Sortartist = (id * 31) % 97;
        row.Songname = "Generated " + std::to_string(id);
        row.Diff1 = static_cast<float>(1 + id % 4);
        row.Diff2 = static_cast<float>(3 + id % 5) + 0.6f;
        row.Diff3 = static_cast<float>(6 + id % 5);
        row.Diff4 = id % 3 == 0 ? -1.0f : static_cast<float>(9 + id % 4);
        row.Diff5 = id % 4 == 0 ? static_cast<float>(12 + id % 3) : -1.0f;
        row.D2unlock = id % 10 == 0 ? "C2" : "0";
        row.D3unlock = "0";
        row.D4unlock = id % 6 == 0 ? "C4" : "0";
        row.D5unlock = "0";
        row.Unlocktype = id % 3 == 0 ? 1 : 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

struct BenchSetup {
    BenchSetup() {
        engine::Log::SetEchoToStderr(false);
        folder = std::filesystem::temp_directory_path() / "brim-songs-bench";
        std::filesystem::create_directories(folder);
        store = std::make_unique<engine::Preferences>(folder / "Preferences.json");
        PreferenceSystem::SetStore(store.get());
        SongLib::SetOwnership(std::make_shared<BenchOwnership>());
        SongRecordManager::initialization();
        rows = GeneratedRows();
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::Preferences> store;
    std::vector<SongSheet> rows;
};

BenchSetup& Setup() {
    static BenchSetup setup;
    return setup;
}

void BuildCatalogue() {
    SongLib::Build(Setup().rows, {});
    SongLib::isInitialized = true;
    SongLib::ResetSorting();
}

// The build of 500 songs and the first fill and sort of the ten lists.
void BM_BuildAndSortCatalogue(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        BuildCatalogue();
        benchmark::DoNotOptimize(SongLib::List(2).data());
    }
    state.SetItemsProcessed(state.iterations() * SongCount);
}
BENCHMARK(BM_BuildAndSortCatalogue)->Unit(benchmark::kMillisecond);

// The opening of song select: the lists rebuilt and sorted in the current mode.
void BM_ResetSorting(benchmark::State& state) {
    Setup();
    BuildCatalogue();
    SongLib::SetSortSelect(static_cast<eSongSort>(state.range(0)));
    for (auto _ : state) {
        SongLib::ResetSorting();
        benchmark::DoNotOptimize(SongLib::List(2).data());
    }
    SongLib::SetSortSelect(eSongSort::Default);
}
BENCHMARK(BM_ResetSorting)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// One press of the sort button: the next mode over the lists as they stand.
void BM_ChangeSortMode(benchmark::State& state) {
    Setup();
    BuildCatalogue();
    int mode = 0;
    for (auto _ : state) {
        mode = (mode + 1) % eSongSortCount;
        SongLib::SetSortSelect(static_cast<eSongSort>(mode));
        benchmark::DoNotOptimize(SongLib::List(3).data());
    }
}
BENCHMARK(BM_ChangeSortMode)->Unit(benchmark::kMillisecond);

// The statistics walk and the rating over the catalogue (start-up, after a play's reports).
void BM_RecordStatistics(benchmark::State& state) {
    Setup();
    BuildCatalogue();
    for (const SongLib::SongPtr& song : SongLib::Songs())
        song->songRecord.SetScore({900000 + song->SongID, 950000, 980000, 700000, 0});
    for (auto _ : state) {
        SongRecordManager::SongDataLibStats();
        benchmark::DoNotOptimize(SongRecordManager::NowRating);
    }
}
BENCHMARK(BM_RecordStatistics)->Unit(benchmark::kMillisecond);

}  // namespace

// Loading the largest sample chart: the bounded chart reader and the whole load for play (reading,
// lane layout, sorting, note total) against a raw nlohmann-json parse of the same text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings/PreferenceSystem.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "rhythm/ChartReader.h"
#include "rhythm/MGSysteam.h"

namespace {

// Picks the biggest .txt chart in the content folder once, keeps its text in memory, and times
// three readings of it. The raw JSON parse is the baseline, ChartReader::Read is the second
// figure, and the third adds MGSysteam::InputTrackData on top of the same read. Disk access stays
// outside the timed loops because each benchmark fetches the chart first. The third must also
// redirect the preferences before it loads anything.
struct Chart {
    std::string name;
    std::string text;
};

const Chart& LargestChart() {
    static const Chart chart = [] {
        Chart largest;
        const std::filesystem::path folder = std::filesystem::path(BRIM_CONTENT_DIR) / "BRIMTrack";
        std::error_code error;
        // Passing an error code means that a folder that cannot be opened gives no entries instead
        // of an exception, and the chart then stays empty.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            // The text kept so far is the size to beat, starting from zero, so empty files never
            // win and the first of two equally large files stays.
            if (entry.path().extension() != ".txt" || entry.file_size() <= largest.text.size())
                continue;
            // Binary mode keeps the text exactly as long as the file, which the size comparison
            // above relies on.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            largest = {entry.path().filename().string(), text.str()};
        }
        return largest;
    }();
    return chart;
}

// The play state reads preferences; keep them in a folder of the bench's own.
void UseOwnPreferences() {
    static const bool done = [] {
        const auto folder = std::filesystem::temp_directory_path() / "brim-rhythm-bench";
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetOverride(folder);
        // Static because its address is handed to PreferenceSystem and must stay valid after this
        // lambda returns.
        static engine::Preferences store(folder / "Preferences.json");
        PreferenceSystem::SetStore(&store);
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)done;
}

// Shared machines are noisy: the fastest repetition is the figure to compare.
double Fastest(const std::vector<double>& times) {
    // Needs at least one time, since the result of min_element is dereferenced.
    return *std::min_element(times.begin(), times.end());
}

void Label(benchmark::State& state) {
    const Chart& chart = LargestChart();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chart.text.size()));
    // Whole KiB, rounded down: 2560 bytes are shown as 2 KiB.
    state.SetLabel(chart.name + ", " + std::to_string(chart.text.size() / 1024) + " KiB");
}

void BM_RawNlohmannParse(benchmark::State& state) {
    const Chart& chart = LargestChart();
    for (auto _ : state) {
        // The tree is local to the iteration, so destroying it is timed along with the parse.
        auto json = nlohmann::json::parse(chart.text);
        benchmark::DoNotOptimize(json);
    }
    Label(state);
}
// The extra statistic is worked out across repetitions, so it appears only when the benchmark is
// run with more than one.
BENCHMARK(BM_RawNlohmannParse)->ComputeStatistics("min", Fastest);

void BM_ReadChart(benchmark::State& state) {
    const Chart& chart = LargestChart();
    for (auto _ : state) {
        auto read = ChartReader::Read(chart.text);
        benchmark::DoNotOptimize(read);
    }
    Label(state);
}
BENCHMARK(BM_ReadChart)->ComputeStatistics("min", Fastest);

void BM_LoadChartForPlay(benchmark::State& state) {
    UseOwnPreferences();
    const Chart& chart = LargestChart();
    for (auto _ : state) {
        auto read = ChartReader::Read(chart.text);
        // The track is moved out of the result, so each iteration has to read the chart again
        // before it can load it.
        const bool loaded = MGSysteam::InputTrackData(3, std::move(read.track));
        benchmark::DoNotOptimize(loaded);
    }
    Label(state);
}
BENCHMARK(BM_LoadChartForPlay)->ComputeStatistics("min", Fastest);

}  // namespace

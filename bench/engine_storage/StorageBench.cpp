/*
 * Times the storage layer: JSON text of a nested document, gzip, date text and the preferences
 * file. The documents come from one generator with fixed values, so runs with the same count work
 * on the same data. The last three benchmarks time tree building, dumping and parsing separately
 * at 2000 buildings, the larger size of the whole-document runs, to show where the time goes.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/storage/Preferences.h"
#include "engine/text/Gzip.h"
#include "engine/text/JsonText.h"

namespace engine {
namespace {

struct Building {
    int ID = 0;
    int Level = 1;
    int State = 1;
    float Progress = 0.0f;
    DateTime StartTime = DateTime::MinValue().WithKind(DateTimeKind::Utc);
    DateTime EndTime = DateTime::MinValue().WithKind(DateTimeKind::Utc);
    std::vector<int> Products;
    // Names the fields that take part in the JSON; a new member has to be added here as well to be
    // stored.
    BRIM_JSON_FIELDS(Building, ID, Level, State, Progress, StartTime, EndTime, Products)
};

struct Island {
    int ID = 0;
    OrderedDictionary<int, Building> Buildings;
    BRIM_JSON_FIELDS(Island, ID, Buildings)
};

Island MakeIsland(int buildings) {
    Island island;
    for (int i = 0; i < buildings; ++i) {
        // Indexing creates the entry, which is then filled in place. The reference is used within
        // this pass alone, before the next insertion.
        Building& building = island.Buildings[i];
        building.ID = i;
        building.Progress = static_cast<float>(i) * 0.1f;
        building.StartTime = DateTime::FromUnixSeconds(1'700'000'000 + i);
        building.Products = {1, 2, 3};
    }
    return island;
}

void WriteIslandDocument(benchmark::State& state) {
    const Island island = MakeIsland(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonText::Write(island));
    }
}
BENCHMARK(WriteIslandDocument)->Arg(100)->Arg(2000);

void ReadIslandDocument(benchmark::State& state) {
    // Written before the loop, so the loop times reading alone.
    const std::string text = JsonText::Write(MakeIsland(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonText::Read<Island>(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadIslandDocument)->Arg(100)->Arg(2000);

void GzipRoundTrip(benchmark::State& state) {
    const std::string text = JsonText::Write(MakeIsland(500));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Gzip::DecompressText(Gzip::CompressText(text)));
    }
    // Counts the uncompressed text once per iteration, although each iteration both compresses and
    // decompresses it.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(GzipRoundTrip);

void DateTimeTextRoundTrip(benchmark::State& state) {
    // The trailing 123 ms make the text carry a fraction of a second, so that part is formatted
    // and parsed too.
    const DateTime value = DateTime::FromUnixMilliseconds(1'700'000'000'123);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DateTime::Parse(value.ToIsoString()));
    }
}
BENCHMARK(DateTimeTextRoundTrip);

// Every set rewrites the file atomically (write, fsync, rename, fsync of the folder).
void PreferencesSetInt(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "brim-storage-bench";
    std::filesystem::create_directories(folder);
    Preferences preferences(folder / Preferences::FileName);
    // Gives the file some content, so each timed set deals with 20 other entries besides the
    // counter.
    for (int i = 0; i < 20; ++i) {
        preferences.SetFloat("Key" + std::to_string(i), 0.4f);
    }
    int value = 0;
    for (auto _ : state) {
        // The value grows each time, so no set repeats the one already stored.
        preferences.SetInt("Counter", ++value);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(PreferencesSetInt);

}  // namespace
}  // namespace engine

namespace engine {
namespace {

void IslandToJsonOnly(benchmark::State& state) {
    const Island island = MakeIsland(2000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonText::ToJson(island));
    }
}
BENCHMARK(IslandToJsonOnly);

void IslandDumpOnly(benchmark::State& state) {
    // The tree is built once, outside the timing, which leaves the conversion to text as the
    // measured work.
    const OrderedJson json = JsonText::ToJson(MakeIsland(2000));
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonText::Dump(json));
    }
}
BENCHMARK(IslandDumpOnly);

void IslandParseOnly(benchmark::State& state) {
    const std::string text = JsonText::Write(MakeIsland(2000));
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonText::Parse(text));
    }
}
BENCHMARK(IslandParseOnly);

}  // namespace
}  // namespace engine

// The player missions under load: a progress event with a few hundred achievement workers (the workers
// are indexed by the counter they watch), and a server merge of the player-mission counters, which
// raises one event per counter.
#include <benchmark/benchmark.h>

#include <string>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "tests/player/TestRows.h"

namespace {

constexpr int Counters = 30;

// rows achievement rows spread over Counters counters, their workers made, and a fresh save.
void Prepare(int rows) {
    SaveDataSystem::Instance().SaveData = SaveData{};
    for (int i = 0; i < rows; ++i) {
        AchievementData row;
        row.Id = "B_" + std::to_string(i);
        row.Condition = 5;
        row.Conditionsub = std::to_string(i % Counters);
        row.Targetvalue = 1000000 + i;
        player_test::PutRow(TableManager::AchievementTable, row.Id, row);
    }
    PlayerMissionManager::Init();
}

void BM_ProgressEventOverTheWorkers(benchmark::State& state) {
    Prepare(static_cast<int>(state.range(0)));
    int value = 0;
    for (auto _ : state) {
        PlayerMissionManager::SetProgress(5, std::to_string(value % Counters), value);
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProgressEventOverTheWorkers)->Arg(300)->Arg(600);

void BM_MergeRaisesOneEventPerCounter(benchmark::State& state) {
    Prepare(static_cast<int>(state.range(0)));
    wire::ApiSaveData server;
    server.PlayerMissionProgressDatas.emplace();
    for (int i = 0; i < Counters; ++i) {
        wire::PlayerMissionProgressData counter;
        counter.ConditionID = 5;
        counter.ConditionSubID = std::to_string(i);
        counter.Progress = i;
        server.PlayerMissionProgressDatas->Set("5_" + std::to_string(i), counter);
    }
    const std::optional<wire::ApiSaveData> reply(std::move(server));
    for (auto _ : state)
        benchmark::DoNotOptimize(ApiSaveTranformer::Transform_PlayerMissionProgress(reply));
    state.SetItemsProcessed(state.iterations() * Counters);
}
BENCHMARK(BM_MergeRaisesOneEventPerCounter)->Arg(300);

}  // namespace

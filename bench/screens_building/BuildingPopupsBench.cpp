// The building popups under load: a server reply that changes 100 storable items while the storage
// popup is open (the rebuilds it costs, and the time of the merge and the frame after it), and a
// frame of the production popup with all eight places counting down (its time and its heap
// allocations).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/support/AllocationCount.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/CoreSetup.h"
#include "data/DataSetup.h"
#include "data/map/MapDataSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "island/base/IslandBaseSetup.h"
#include "net/api/APIManager.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/PlayerSetup.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "screens/building/BuildingRef.h"
#include "screens/building/BuildingScreensSetup.h"
#include "screens/building/PopupUI_BuildingMake.h"
#include "screens/building/PopupUI_BuildingStorage.h"
#include "screens/lobby/LobbySetup.h"
#include "screens/settings/SettingsSetup.h"
#include "screens/widgets/ScreenWidgetsSetup.h"
#include "tests/net/support/EveryGameApiFactory.h"
#include "tests/screens/support/QuietScreenServices.h"
#include "tests/widgets/support/QuietServices.h"
#include "tools/devserver/IslandLayouts.h"
#include "tools/devserver/ServerStateForm.h"
#include "ui/UiSetup.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"
#include "widgets/WidgetsSetup.h"

namespace {

constexpr int Map = 0;
constexpr int Storage = 4;
constexpr int Farm = 5;
constexpr int Materials = 100;
constexpr int TenMinutes = 30400;

// The sample items and 100 storable materials of their own (200001…200100).
std::filesystem::path WriteItems() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brim-building-bench";
    std::filesystem::create_directories(folder / "GData");
    std::ofstream items(folder / "GData" / "ItemDataGroup.json");
    items << "{\"dataArray\": [";
    for (int id : {100000, 100001, 100002, 100003})
        items << "{\"id\": " << id << ", \"typeid\": 0, \"localname\": \"Item_" << id
              << "\", \"maxcount\": 0},";
    for (int i = 0; i < Materials; ++i)
        items << (i ? "," : "") << "{\"id\": " << 200001 + i << ", \"typeid\": " << 1 + i % 3
              << ", \"localname\": \"Item_" << 200001 + i % 18 << "\", \"maxcount\": 99}";
    items << "]}";
    return folder;
}

// The game's set-up on the sample content in local mode, island 0's layout, a new player's save
// with the storage and the farm repaired and the UI root built.
class Scope {
public:
    Scope() {
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        folder_ = WriteItems();
        engine::DataFolder::SetOverride(folder_ / "data");
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        engine_.Init(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, engine::ScreenSize{1920, 1080}));
        widgets_test::FillQuietServices();
        screens_test::FillScreenWidgetServices();
        net_test::RegisterEveryGameApiFactory();
        CoreSetup::Register();
        DataSetup::Register();
        UiSetup::Register();
        WidgetsSetup::Register();
        ScreenWidgetsSetup::Register();
        SettingsSetup::Register();
        LobbySetup::Register();
        PlayerSetup::Register();
        IslandBaseSetup::Register();
        BuildingScreensSetup::Register();
        LocalizationManager::Initialize();
        TableManager::Init();
        engine::Resources::SetRoot(folder_);
        TableManager::ItemTable.Init();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        APIManager::ChooseAPI(false);
        MapDataSystem::Instance().MapDatas.Clear();
        if (!IslandLayouts::Load(BRIM_CONTENT_DIR))
            throw std::runtime_error("the sample island layouts do not load");
        LocalSaveDataSystem::Load();
        engine::Task<void> loaded = SaveDataSystem::Instance().Load("");
        while (!loaded.IsCompleted())
            engine_.RunFrame();
        SaveDataSystem& save = SaveDataSystem::Instance();
        save.Replace(SaveData{});
        save.NewDataManage();
        MapManager::SetNowMapID(Map);
        for (int area = 1; area <= 5; ++area)
            save.Get_AreaValueStateData(Map, area).State = eAreaState::Unlock;
        for (int building : {Storage, Farm}) {
            BuildingValueStateData& record = save.Get_BuildingValueStateData(Map, building);
            record.Level = std::max(record.Level, 10);
        }
        station_ = &UiRoot::Build();
        engine_.RunFrame();
    }
    ~Scope() {
        engine_.Shutdown();
        engine::FontLibrary::Reset();
        engine::DataFolder::ClearOverride();
    }

    template <typename Popup>
    Popup* Open(int building) {
        engine::Task<Popup*> called = station_->CallPopup<Popup>();
        while (!called.IsCompleted())
            engine_.RunFrame();
        Popup* popup = called.Result();
        popup->Show(*BuildingRef::Of(Map, building), nullptr);
        for (int i = 0; i < 60; ++i)
            engine_.RunFrame();
        return popup;
    }
    void RunFrame() { engine_.RunFrame(); }

private:
    engine::Engine engine_;
    std::filesystem::path folder_;
    UIStation* station_ = nullptr;
};

// One server reply with island 0's 100 materials, each at a count of its own (base + i).
std::optional<wire::ApiSaveData> ReplyWithCounts(int base) {
    SaveData save = SaveDataSystem::Instance().SaveData;
    for (int i = 0; i < Materials; ++i)
        save.MapValueStateDatas[Map].ItemStateDatas[200001 + i] = ItemValueStateData(200001 + i, base + i);
    return ServerStateForm::ToWire(save, wire::ApiSaveData{});
}

void BM_StorageMergeOfHundredItems(benchmark::State& state) {
    Scope world;
    auto* popup = world.Open<PopupUI_BuildingStorage>(Storage);
    const std::optional<wire::ApiSaveData> replies[2] = {ReplyWithCounts(1), ReplyWithCounts(2)};
    const int before = popup->RebuildCount();
    long long merges = 0;
    for (auto _ : state) {
        ApiSaveTranformer::Transform_Item(replies[merges % 2], Map);
        world.RunFrame();
        ++merges;
    }
    state.counters["items_changed"] = Materials;
    state.counters["rebuilds_per_merge"] =
        static_cast<double>(popup->RebuildCount() - before) / static_cast<double>(merges);
}
BENCHMARK(BM_StorageMergeOfHundredItems)->Unit(benchmark::kMicrosecond);

// A frame of the production popup: eight places, one product running and seven waiting, each row's
// countdown shown, the clock a frame further each time (the running row's text changes once a
// second). Counts the heap allocations of every frame.
void BM_ProductionCountdownFrame(benchmark::State& state) {
    Scope world;
    BuildingValueStateData& farm = SaveDataSystem::Instance().Get_BuildingValueStateData(Map, Farm);
    farm.BuildingMakeStateData.ProductSpace = 8;
    const engine::DateTime now = engine::DateTime::UtcNow();
    farm.BuildingMakeStateData.BuildingProductProgress = {TenMinutes, now, now.AddHours(10)};
    farm.BuildingMakeStateData.WaitProductList.assign(7, TenMinutes);
    farm.SubState = eBuilding_SubState::Making;
    // The device clock moves a 60th of a second a frame, so the rows' seconds change as in the game.
    engine::DateTime clock = now;
    engine::DateTime::SetClock([&clock] { return clock.Ticks(); });
    world.Open<PopupUI_BuildingMake>(Farm);
    long long frames = 0;
    long long allocated = 0;
    long long framesAllocating = 0;
    for (auto _ : state) {
        clock = clock.AddSeconds(1.0 / 60.0);
        const long long start = brim::bench::Allocations();
        world.RunFrame();
        const long long made = brim::bench::Allocations() - start;
        allocated += made;
        framesAllocating += made > 0 ? 1 : 0;
        ++frames;
    }
    engine::DateTime::ResetClock();
    state.counters["rows"] = 8;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating) / static_cast<double>(frames);
}
BENCHMARK(BM_ProductionCountdownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

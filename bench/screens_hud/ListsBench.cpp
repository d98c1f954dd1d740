// The first opening of the profile's gallery with 500 cells and of the player missions screen with 300
// rows: from the tap (the screen made from its template, every pooled cell cloned and filled) to the end
// of the first frame it is shown in.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/localization/LocalizationManager.h"
#include "core/startup/CoreSetup.h"
#include "data/DataSetup.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/Templates.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "screens/hud/HudSetup.h"
#include "screens/hud/MainUI_PlayerMIssion.h"
#include "screens/lobby/LobbySetup.h"
#include "screens/profile/MainUI_PlayerData.h"
#include "screens/profile/PagePlayerGallery.h"
#include "screens/profile/ProfileSetup.h"
#include "screens/settings/SettingsSetup.h"
#include "screens/widgets/ScreenWidgetsSetup.h"
#include "ui/UiSetup.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"
#include "widgets/WidgetsSetup.h"
#include "tests/screens/support/QuietScreenServices.h"
#include "tests/widgets/support/QuietServices.h"

namespace {

constexpr int GalleryItems = 480;  // with the 20 hunting points of the sample: 500 cells
constexpr int MissionRows = 300;

// Row groups of generated items and missions in a folder of their own.
std::filesystem::path WriteTables() {
    // The folder name is the same for every run, and opening the two streams below truncates files
    // left by an earlier one.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brim-hud-bench";
    std::filesystem::create_directories(folder / "GData");
    std::ofstream items(folder / "GData" / "ItemDataGroup.json");
    items << "{\"dataArray\": [";
    // Ids are unique while types and names repeat: i = 0 gives id 200001, type 1 and Item_200001;
    // i = 18 gives id 200019 with the same type and name. The last id is 200480.
    for (int i = 0; i < GalleryItems; ++i)
        items << (i ? "," : "") << "{\"id\": " << 200001 + i << ", \"typeid\": " << 1 + i % 3
              << ", \"localname\": \"Item_" << 200001 + i % 18 << "\", \"maxcount\": 99}";
    items << "]}";
    std::ofstream missions(folder / "GData" / "AchievementDataGroup.json");
    missions << "{\"dataArray\": [";
    // The id, index and mission type vary and the other fields are equal in every row. For i = 7
    // the row has id X_7, index 7 and type 2.
    for (int i = 0; i < MissionRows; ++i)
        missions << (i ? "," : "") << "{\"id\": \"X_" << i << "\", \"index\": " << i
                 << ", \"missiontype\": " << i % 5
                 << ", \"condition\": 2, \"conditionsub\": \"0\", \"targetvalue\": 5, \"reward\": 100000, "
                 << "\"rewardvalue\": 10, \"prerequisites\": \"\"}";
    missions << "]}";
    // Both streams are closed by their destructors on return, so the files are complete before the
    // tables are read.
    return folder;
}

class Scope {
public:
    Scope() {
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        folder_ = WriteTables();
        engine::DataFolder::SetOverride(folder_ / "data");
        engine_.Init(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, engine::ScreenSize{1920, 1080}));
        widgets_test::FillQuietServices();
        screens_test::FillScreenWidgetServices();
        CoreSetup::Register();
        DataSetup::Register();
        UiSetup::Register();
        WidgetsSetup::Register();
        ScreenWidgetsSetup::Register();
        SettingsSetup::Register();
        LobbySetup::Register();
        ProfileSetup::Register();
        HudSetup::Register();
        LocalizationManager::Initialize();
        TableManager::Init();
        // The folder holds the item and achievement groups alone. The full Init above has already
        // filled the other tables from the sample, among them the search points that the gallery
        // counter adds, and just these two are loaded again before the root goes back.
        engine::Resources::SetRoot(folder_);
        TableManager::ItemTable.Init();
        TableManager::AchievementTable.Init();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        LocalSaveDataSystem::Load();
        engine::Task<void> loaded = SaveDataSystem::Instance().Load("");
        // Frames have to run here because the load is a task that may not be finished when Load
        // returns.
        while (!loaded.IsCompleted())
            engine_.RunFrame();
        station_ = &UiRoot::Build();
        engine_.RunFrame();
    }
    ~Scope() {
        // The engine is shut down while the data folder override still holds, so anything written
        // on the way out stays in the benchmark's own folder.
        engine_.Shutdown();
        engine::DataFolder::ClearOverride();
    }

    // One screen made from its template and initialised, then shown and drawn for a frame; destroyed.
    template <typename Screen, typename Open>
    void FirstOpening(benchmark::State& state, Open open) {
        // The new screen is parented under the station's main UI node. The scene owns it, and the
        // pointers here are valid until the destruction below.
        engine::GameObject* root = engine::Templates::Instantiate(
            "MainUI", Screen::TemplateName, &station_->RectTransformMainUIShow()->GetGameObject());
        auto* screen = root->GetComponent<Screen>();
        engine::Task<void> made = screen->Init(*station_);
        // The timed part contains exactly one frame, so Init has to complete without one; a screen
        // that needs more is reported as an error.
        if (!made.IsCompleted())
            state.SkipWithError("the screen waited a frame while it was made");
        open(*screen);
        engine_.RunFrame();
        state.PauseTiming();
        // The screen is removed at once and a frame is run before timing resumes, so the next
        // iteration has to build it from the template again instead of showing a kept one.
        engine::ObjectDestroyer::DestroyImmediate(*root);
        engine_.RunFrame();
        state.ResumeTiming();
    }

private:
    engine::Engine engine_;
    std::filesystem::path folder_;
    UIStation* station_ = nullptr;
};

// The Scope is built before the loop, where the timer is not yet running, so registration and
// table loading stay out of the result.
void BM_GalleryFirstOpening(benchmark::State& state) {
    Scope world;
    for (auto _ : state)
        world.FirstOpening<MainUI_PlayerData>(state, [](MainUI_PlayerData& screen) {
            screen.Show(MainUI_PlayerData::Page_Gallery, nullptr, nullptr);
        });
    // The figure is worked out from the tables, not counted on screen: 480 generated items plus
    // the sample's 20 points make 500.
    state.counters["cells"] =
        GalleryItems + static_cast<double>(TableManager::SearchPointTable.ListID().size());
}
BENCHMARK(BM_GalleryFirstOpening)->Unit(benchmark::kMillisecond);

// One Scope serves all iterations of a call, so the services and tables are shared while the
// screen and its rows are made anew in each.
void BM_PlayerMissionsFirstOpening(benchmark::State& state) {
    Scope world;
    for (auto _ : state)
        world.FirstOpening<MainUI_PlayerMIssion>(
            state, [](MainUI_PlayerMIssion& screen) { screen.Show(nullptr, nullptr); });
    // This reports the number of missions written to the table, not a count taken from the screen.
    state.counters["rows"] = MissionRows;
}
BENCHMARK(BM_PlayerMissionsFirstOpening)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Times the map editor's toolbar save plus one engine frame, in two variants that differ in when
 * the view rebuilds its layers. Both build an EditorScope, which writes a generated layout to a
 * temporary folder, starts the engine, loads the scene and clicks load once the screens are open.
 * The scope counts change events, the view counts its rebuilds, and the benchmarks divide the
 * growth of these counters by the iterations. Scopes in one process share the same folder path and
 * static settings, so one must end before the next begins.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_MapBase.h"
#include "tools/mapeditor/scene/MapEditorMainSystem.h"
#include "tools/mapeditor/scene/MapEditorSetup.h"
#include "tools/mapeditor/store/MapDataEditorSystem.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"
#include "ui/station/UIStation.h"

namespace {

constexpr int Buildings = 100;
constexpr int Areas = 30;

// The editor headless at 1920 x 1080 over a layout of 100 buildings in 30 areas, in a folder of its own,
// in the building edit mode.
class EditorScope {
public:
    EditorScope() {
        engine::Log::SetEchoToStderr(false);
        folder_ =
            std::filesystem::temp_directory_path() / ("brim-mapeditor-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine::DataFolder::SetOverride(folder_ / "data");
        // The content root and data folder override are set before this call, so engine start
        // already sees them.
        engine_.Init(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, engine::ScreenSize{1920, 1080}));
        MapDataEditorSystem::SetLayoutFolder(folder_ / "layouts");
        MapEditorSetup::RegisterWithGame();
        std::filesystem::create_directories(MapDataEditorSystem::LayoutFolder());
        // Written under the same id 0 that Layout gives its document. The new folder must exist
        // first, and the file must be there before ClickLoad.
        engine::TextFile::WriteText(MapDataEditorSystem::FilePath(0), engine::JsonText::Write(Layout()));
        engine::SceneManager::LoadScene(MapEditorSetup::SceneName);
        // The screens need frames to open. The cap of 120 keeps a scene that never becomes ready
        // from looping forever.
        for (int i = 0; i < 120 && !Ready(); ++i)
            engine_.RunFrame();
        Toolbar().ClickLoad();
        Toolbar().DropdownEditMode->SetValue(MainUI_MapEdit_MapBase::EditMode_Building);
        // Lets the rebuilds caused by the load run now, so they don't land in the first measured
        // save.
        engine_.RunFrame();
        // Connected after the load, so its events are not counted. The handlers capture this, so
        // the scope must stay at one address.
        for (eMapEditKind kind : AllMapEditKinds)
            connections_.emplace_back(MapDataEditorSystem::OnKindChange(kind).Connect([this] { ++events_; }));
    }
    ~EditorScope() {
        // Handlers go first, so nothing counts events while the engine shuts down; the folder goes
        // last.
        connections_.clear();
        engine_.Shutdown();
        engine::DataFolder::ClearOverride();
        std::filesystem::remove_all(folder_);
    }

    static MapData Layout() {
        MapData map = MapDataEditorSystem::NewDocument(0);
        for (int i = 0; i < Areas; ++i) {
            AreaSetting area;
            area.ID = i;
            // Six areas per row, spaced by their own size so neighbours touch: area 7 is column 1,
            // row 1, at (-6, -4).
            area.Pos = {static_cast<float>(i % 6) * 4.0f - 10.0f, static_cast<float>(i / 6) * 4.0f - 8.0f};
            area.Size = {4.0f, 4.0f};
            // Forms a chain in which each area names the one before it; area 0 names itself.
            area.NeedAreaIDList = {i > 0 ? i - 1 : 0};
            area.NeedItems = {{100000, 10 * i}};
            map.AreaSettings.Set(i, area);
        }
        for (int i = 0; i < Buildings; ++i) {
            BuildingSetting building;
            building.ID = i;
            building.BuildingType = i % 12;
            // Ten buildings per row: building 47 is column 7, row 4, at (5.4, -0.8).
            building.Pos = {static_cast<float>(i % 10) * 2.2f - 10.0f,
                            static_cast<float>(i / 10) * 1.8f - 8.0f};
            map.BuildingSettings.Set(i, building);
        }
        return map;
    }

    static bool Ready() {
        MapEditorMainSystem* controller = MapEditorMainSystem::ExistingInstance();
        return controller != nullptr && controller->ScreensOpen();
    }
    // Needs open screens, because the result of the lookup is dereferenced directly.
    static MainUI_MapEdit_MapBase& Toolbar() {
        return *UIStation::Instance().FindMainUI<MainUI_MapEdit_MapBase>();
    }
    static MainUI_MapEdit_View& View() { return *UIStation::Instance().FindMainUI<MainUI_MapEdit_View>(); }
    engine::Engine& Engine() { return engine_; }
    long long Events() const { return events_; }

private:
    std::filesystem::path folder_;
    engine::Engine engine_;
    std::vector<engine::ScopedConnection> connections_;
    long long events_ = 0;
};

// One save of the layout as the toolbar does it (the pre-save pass stores every element once: one
// change event each), then the frame in which the view rebuilds each changed layer once.
void BM_SaveLayout100Buildings30Areas(benchmark::State& state) {
    EditorScope scope;
    const long long events = scope.Events();
    const long long rebuilds = EditorScope::View().RebuildCount();
    for (auto _ : state) {
        EditorScope::Toolbar().ClickSave();
        scope.Engine().RunFrame();
    }
    const double saves = static_cast<double>(state.iterations());
    state.counters["events/save"] = static_cast<double>(scope.Events() - events) / saves;
    state.counters["rebuilds/save"] =
        static_cast<double>(EditorScope::View().RebuildCount() - rebuilds) / saves;
    // A total at the end, not a figure per save; it shows how many markers the rebuilds had to
    // produce.
    state.counters["markers"] =
        static_cast<double>(EditorScope::View().Markers(eMapEditKind::Building).size() +
                            EditorScope::View().Markers(eMapEditKind::Area).size());
}
BENCHMARK(BM_SaveLayout100Buildings30Areas)->Unit(benchmark::kMillisecond);

// The same with every change event rebuilding its layer at once, as the view did before its rebuilds
// were coalesced per frame: what the coalescing saves.
void BM_SaveLayout100Buildings30Areas_RebuildPerEvent(benchmark::State& state) {
    EditorScope scope;
    // Declared after the scope, so these handlers disconnect before the engine shuts down.
    std::vector<engine::ScopedConnection> eager;
    for (eMapEditKind kind : AllMapEditKinds)
        eager.emplace_back(
            MapDataEditorSystem::OnKindChange(kind).Connect([] { EditorScope::View().FlushRebuilds(); }));
    const long long rebuilds = EditorScope::View().RebuildCount();
    for (auto _ : state) {
        EditorScope::Toolbar().ClickSave();
        scope.Engine().RunFrame();
    }
    state.counters["rebuilds/save"] = static_cast<double>(EditorScope::View().RebuildCount() - rebuilds) /
                                      static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveLayout100Buildings30Areas_RebuildPerEvent)->Unit(benchmark::kMillisecond);

}  // namespace

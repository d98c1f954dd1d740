// The island scene of the sample island 0, headless, with the game registered as the application
// registers it (local mode, a data folder of the run's own) and drawn into an off-screen surface of the
// reference size:
// - the lobby's entry into the island, timed from the tap to the end of the first island frame drawn
//   after the start-up (the loading page's waits, the scene's build, its start-up steps), against the
//   way back from the island to the first lobby frame drawn (the same scene switch to a lighter scene);
// - one island frame (logic only) with every map object and twenty countdowns running over work in
//   progress, against one frame of the same island at rest; both count the allocations per frame after
//   the warm-up and the countdown texts formatted.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSetup.h"
#include "bench/support/AllocationCount.h"
#include "bench/support/BenchSupport.h"
#include "core/scenes/BRIMSceneManager.h"
#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/getters/HuntAreaManager_Getter_Client.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectFinder.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/DateTime.h"
#include "engine/ui/UiRenderer.h"
#include "island/map/MainGameSystem.h"
#include "island/map/buildings/MapObject_Building_Campfire.h"
#include "island/map/widgets/GameElementTime.h"
#include "screens/lobby/MainUI_MainLobby.h"
#include "ui/station/UIStation.h"

namespace {

constexpr int MaxFrames = 3000;
constexpr int Island = 0;
// Past the tutorial's start: the island button and every building kind are open.
constexpr const char* OpenProgress = "island progress 10";
constexpr const char* EnterIsland = "island enter 0";

class Game {
public:
    Game() {
        engine::Log::SetEchoToStderr(false);
        folder_ =
            std::filesystem::temp_directory_path() / ("brim-bench-island-map-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::DataFolder::SetOverride(folder_);
        engine_.Init(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, engine::ScreenSize{1920, 1080}));
        device_ = engine::SdlRenderDevice::CreateOffscreen(1920, 1080);
        if (!device_) {
            error_ = "no off-screen surface";
            return;
        }
        engine::SceneRenderer::Install(*device_, engine::SceneRenderer::Drawing::OnRequest);
        brim::AppOptions options;
        options.headless = true;
        options.contentDirectory = BRIM_CONTENT_DIR;
        const std::optional<std::string> first = brim::GameSetup::Register(options);
        renderer_ = brim::GameSetup::CreateUiRenderer();
        probes_ = brim::GameSetup::Probes();
        if (!first || !engine::SceneManager::HasScene(*first)) {
            error_ = "no first scene";
            return;
        }
        engine::SceneManager::LoadScene(*first);
        // The title takes a tap once it waits for one: tap it every 50 frames until the lobby shows.
        int frame = 0;
        if (!RunUntil([&] {
                if (++frame % 50 == 0)
                    TapTitle();
                return LobbyShown();
            })) {
            error_ = "the lobby did not open";
            return;
        }
        if (!probes_.development(OpenProgress))
            error_ = "the development hook refused the progress";
    }
    ~Game() {
        if (renderer_) {
            renderer_.reset();
            engine::SceneRenderer::Uninstall();
        }
        engine_.Shutdown();
        engine::DataFolder::ClearOverride();
        std::filesystem::remove_all(folder_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const std::string& Error() const { return error_; }
    engine::Engine& Engine() { return engine_; }

    template <typename Done>
    bool RunUntil(Done done, int* frames = nullptr) {
        for (int i = 0; i < MaxFrames; ++i) {
            if (done()) {
                if (frames != nullptr)
                    *frames = i;
                return true;
            }
            engine_.RunFrame();
        }
        return false;
    }
    void Draw() { engine::SceneRenderer::RenderFrame(*device_); }

    static bool LobbyShown() {
        UIStation* station = UIStation::ExistingInstance();
        MainUI_MainLobby* lobby = station != nullptr ? station->FindMainUI<MainUI_MainLobby>() : nullptr;
        return BRIMSceneManager::NowScene() == BRIMSceneManager::Scene::MainLobby && lobby != nullptr &&
               lobby->IsShow();
    }
    static bool IslandReady() {
        MainGameSystem* island = MainGameSystem::ExistingInstance();
        return island != nullptr && island->StartupFinished();
    }

    // The lobby's entry into island 0 (the selector's steps without its sign-in gate), up to the first
    // island frame drawn after the start-up. False when the island did not start up.
    bool EnterIsland(int& frames) {
        if (!probes_.development(::EnterIsland) || !RunUntil(IslandReady, &frames))
            return false;
        engine_.RunFrame();
        Draw();
        return true;
    }
    // The popups the start-up queued (the island's due dialogues) put away, the map taking taps.
    void SettleIsland() {
        for (int round = 0; round < 20; ++round) {
            UIStation* station = UIStation::ExistingInstance();
            if (station == nullptr || !station->IsAnyPopupShow())
                break;
            station->HideAllPopup_NoCallBack();
            for (int i = 0; i < 40; ++i)
                engine_.RunFrame();
        }
        if (MainGameSystem* island = MainGameSystem::ExistingInstance())
            island->Status = eUIStatus::Show;
    }
    // The back key's way to the lobby, up to the first lobby frame drawn.
    bool LeaveIsland(int& frames) {
        if (UIStation* station = UIStation::ExistingInstance())
            station->HideAllPopup_NoCallBack();
        MainGameSystem::BackToLobby();
        if (!RunUntil(LobbyShown, &frames))
            return false;
        engine_.RunFrame();
        Draw();
        return true;
    }

private:
    static void TapTitle() {
        const engine::Vector2 position{960.0f, static_cast<float>(engine::Platform::ScreenHeight()) - 800.0f};
        engine::Input::Inject(engine::InputEvent::MouseMove(position));
        engine::Input::Inject(engine::InputEvent::MouseButtonDown(0, position));
        engine::Input::Inject(engine::InputEvent::MouseButtonUp(0, position), 1);
    }

    std::filesystem::path folder_;
    engine::Engine engine_;
    std::unique_ptr<engine::SdlRenderDevice> device_;
    std::unique_ptr<engine::ui::UiRenderer> renderer_;
    engine::ScriptProbes probes_;
    std::string error_;
};

// Every area explored, every building of island 0 upgrading and every hunting area hunted, each with
// two hours to go; the campfire's order slots count down to their refresh.
void PutIslandToWork() {
    SaveDataSystem& save = SaveDataSystem::Instance();
    const MapData* layout = MapDataSystem::Instance().GetMapData(Island);
    if (layout == nullptr)
        return;
    const engine::DateTime now = engine::DateTime::UtcNow();
    const engine::DateTime end = now.AddSeconds(7200.0);
    for (const auto& [id, area] : layout->AreaSettings)
        save.Get_AreaValueStateData(Island, id).State = eAreaState::Unlock;
    for (const auto& [id, building] : layout->BuildingSettings) {
        BuildingValueStateData& record = save.Get_BuildingValueStateData(Island, id);
        record.Level = std::max(record.Level, 1);
        record.State = eBuildingState::Upgrading;
        record.StartTime = now;
        record.EndTime = end;
        record.TotalSec = 7200;
        for (CampfireQuestData& slot : record.BuildingCampfireStateData.CampfireQuestDatas)
            slot.RefreshEndTIme = end;
    }
    for (const auto& [id, hunt] : layout->HuntAreaSetting) {
        MissionValueStateData& record =
            save.Get_MissionValueStateData(Island, HuntAreaManager_Getter_Client::HuntAreaMissionID(id));
        record.HuntID = id;
        record.WorkType = eWorkType::HuntArea;
        record.State = eMissionPointState::Working;
        record.StartTime = now;
        record.EndTime = end;
        record.TotalSec = 7200;
    }
}

struct Countdowns {
    int bars = 0;
    int campfireSlots = 0;
    int texts = 0;
};

// The countdown bars shown over the map objects and the campfire's slot countdowns.
Countdowns CountCountdowns() {
    Countdowns counted;
    for (GameElementTime* countdown : engine::ObjectFinder::FindAll<GameElementTime>()) {
        ++counted.bars;
        counted.texts += countdown->TextUpdates();
    }
    for (MapObject_Building_Campfire* campfire : engine::ObjectFinder::FindAll<MapObject_Building_Campfire>())
        counted.campfireSlots += campfire->CampfireCountdowns();
    return counted;
}

// Which part of a visit the clock takes.
enum class Timed { Entry, WayBack };

// One visit of island 0 from the lobby and back, the clock paused outside the `timed` part; false (with
// the error given to the state) when the island did not start up or the lobby did not open again.
bool Visit(benchmark::State& state, Game& game, Timed timed, int& entryFrames, int& backFrames) {
    if (timed != Timed::Entry)
        state.PauseTiming();
    if (!game.EnterIsland(entryFrames)) {
        state.SkipWithError("the island did not start up");
        return false;
    }
    if (timed == Timed::Entry)
        state.PauseTiming();
    game.SettleIsland();
    if (timed == Timed::WayBack)
        state.ResumeTiming();
    if (!game.LeaveIsland(backFrames)) {
        state.SkipWithError("the lobby did not open again");
        return false;
    }
    if (timed == Timed::Entry)
        state.ResumeTiming();
    return true;
}

// The tap on island 0 in the lobby to the first island frame drawn; the way back to the lobby between
// runs is not timed. The first entry of all, which also reads the island's pictures from disk, is
// reported apart as "cold_ms".
void BM_LobbyTapToFirstIslandFrame(benchmark::State& state) {
    Game game;
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    int frames = 0;
    int back = 0;
    const auto tapped = std::chrono::steady_clock::now();
    if (!game.EnterIsland(frames)) {
        state.SkipWithError("the island did not start up");
        return;
    }
    const std::chrono::duration<double, std::milli> cold = std::chrono::steady_clock::now() - tapped;
    game.SettleIsland();
    if (!game.LeaveIsland(back)) {
        state.SkipWithError("the lobby did not open again");
        return;
    }
    for (auto _ : state) {
        if (!Visit(state, game, Timed::Entry, frames, back))
            return;
    }
    state.counters["frames_waited"] = frames;
    state.counters["cold_ms"] = cold.count();
}
BENCHMARK(BM_LobbyTapToFirstIslandFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the island's back key to the first lobby frame drawn (the same scene switch with its
// loading page, to the lobby's lighter scene).
void BM_IslandBackToFirstLobbyFrame(benchmark::State& state) {
    Game game;
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    int frames = 0;
    int entry = 0;
    for (auto _ : state) {
        if (!Visit(state, game, Timed::WayBack, entry, frames))
            return;
    }
    state.counters["frames_waited"] = frames;
}
BENCHMARK(BM_IslandBackToFirstLobbyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// One island frame, logic only: with `working` every building upgrading (their countdowns and the
// campfire's order slots running), else the island at rest.
void IslandFrame(benchmark::State& state, bool working) {
    Game game;
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    if (working)
        PutIslandToWork();
    int frames = 0;
    if (!game.EnterIsland(frames)) {
        state.SkipWithError("the island did not start up");
        return;
    }
    game.SettleIsland();
    // Warm-up: pools, texts and caches reach their steady sizes.
    for (int i = 0; i < 120; ++i)
        game.Engine().RunFrame();
    const Countdowns before = CountCountdowns();
    const long long allocatedBefore = brim::bench::Allocations();
    const auto started = std::chrono::steady_clock::now();
    long long timedFrames = 0;
    for (auto _ : state) {
        game.Engine().RunFrame();
        ++timedFrames;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    const long long allocated = brim::bench::Allocations() - allocatedBefore;
    const Countdowns after = CountCountdowns();
    state.counters["countdown_bars"] = after.bars;
    state.counters["campfire_slots"] = after.campfireSlots;
    state.counters["allocs_per_frame"] =
        timedFrames > 0 ? static_cast<double>(allocated) / static_cast<double>(timedFrames) : 0.0;
    // A countdown's time left follows the clock: its text is formatted again only when the whole seconds
    // change, so about one text per countdown bar per second however many frames run in it.
    state.counters["texts_per_second"] =
        elapsed.count() > 0.0 ? static_cast<double>(after.texts - before.texts) / elapsed.count() : 0.0;
    state.counters["frames_per_second"] =
        elapsed.count() > 0.0 ? static_cast<double>(timedFrames) / elapsed.count() : 0.0;
}

void BM_IslandFrameWithCountdowns(benchmark::State& state) {
    IslandFrame(state, true);
}
BENCHMARK(BM_IslandFrameWithCountdowns)->Unit(benchmark::kMicrosecond);

void BM_IslandFrameAtRest(benchmark::State& state) {
    IslandFrame(state, false);
}
BENCHMARK(BM_IslandFrameAtRest)->Unit(benchmark::kMicrosecond);

const bool compared = [] {
    brim::bench::CompareWith("BM_LobbyTapToFirstIslandFrame", "BM_IslandBackToFirstLobbyFrame",
                             "the way back to the lobby", brim::bench::Clock::Real);
    brim::bench::CompareWith("BM_IslandFrameWithCountdowns", "BM_IslandFrameAtRest", "the island at rest");
    return true;
}();

}  // namespace

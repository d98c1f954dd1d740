// The game's start-up, headless, as the application runs it (the whole registration, local mode, a
// data folder of the run's own, drawn into an off-screen surface of the reference size): from the
// engine's start to the first frame drawn of the title scene, and on (the title tapped until it
// opens) to the first frame drawn of the lobby. Each run is a fresh child process, so every run
// starts cold, as a player's does. The baseline runs the same start-up with the same pictures
// decoded one after another on the main thread, as the loads that finish at once do.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSetup.h"
#include "bench/support/BenchSupport.h"
#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "core/scenes/BRIMSceneManager.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/UiRenderer.h"
#include "screens/lobby/MainUI_MainLobby.h"
#include "ui/station/UIStation.h"

namespace {

// At 60 frames a second this is 50 seconds of game time, after which a start-up that never reaches
// the lobby gives up.
constexpr int MaxFrames = 3000;

// The desktop store with every load done at once on the main thread, one after another.
class InOrderSource final : public IAssetSource {
public:
    engine::Task<void> Initialize() override { return inner_.Initialize(); }
    std::vector<AssetLocation> LocationsWithLabel(std::string_view label) override {
        return inner_.LocationsWithLabel(label);
    }
    std::shared_ptr<const TextAsset> LoadText(const std::string& address) override {
        return inner_.LoadText(address);
    }
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& address) override {
        return inner_.LoadTexture(address);
    }
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& address) override {
        return inner_.LoadSprite(address);
    }
    std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(const std::string& address) override {
        return inner_.LoadSpriteAtlas(address);
    }
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& address) override {
        return inner_.LoadAudioClip(address);
    }
    std::shared_ptr<const MaterialAsset> LoadMaterial(const std::string& address) override {
        return inner_.LoadMaterial(address);
    }
    std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& address) override {
        return inner_.LoadTemplate(address);
    }
    engine::Task<CatalogueUpdateCheck> CheckForCatalogueUpdates() override {
        return inner_.CheckForCatalogueUpdates();
    }
    engine::Task<void> UpdateCatalogues(std::vector<std::string> catalogues,
                                        std::function<void(float)> progress) override {
        return inner_.UpdateCatalogues(std::move(catalogues), std::move(progress));
    }
    std::vector<ResourceLocator> ResourceLocators() override { return inner_.ResourceLocators(); }

private:
    // Held as a member rather than inherited from, so a virtual function not overridden above runs
    // the interface's own version and not this source's.
    CatalogueAssetSource inner_;
};

// A negative time means that point was not reached. The struct crosses the pipe as raw bytes, so
// it must stay trivially copyable: no strings or pointers.
struct StartupTimes {
    double titleSeconds = -1.0;
    double lobbySeconds = -1.0;
};

// The scene alone is not enough: the lobby panel must also exist in the station and be showing.
// Early in the run there may be no station yet, which counts as not shown.
bool LobbyShown() {
    UIStation* station = UIStation::ExistingInstance();
    MainUI_MainLobby* lobby = station != nullptr ? station->FindMainUI<MainUI_MainLobby>() : nullptr;
    return BRIMSceneManager::NowScene() == BRIMSceneManager::Scene::MainLobby && lobby != nullptr &&
           lobby->IsShow();
}

void TapTitle() {
    // The 800 is counted from the top, while input counts from the bottom: on the 1080 high screen
    // the tap lands at y 280.
    const engine::Vector2 position{960.0f, static_cast<float>(engine::Platform::ScreenHeight()) - 800.0f};
    engine::Input::Inject(engine::InputEvent::MouseMove(position));
    engine::Input::Inject(engine::InputEvent::MouseButtonDown(0, position));
    engine::Input::Inject(engine::InputEvent::MouseButtonUp(0, position), 1);
}

// The child's whole run; nothing is shut down, the process just ends.
StartupTimes StartUp(bool inOrder, const std::filesystem::path& folder) {
    using Clock = std::chrono::steady_clock;
    // Every early return below hands back a negative lobby time, which the parent takes as a
    // failed run.
    StartupTimes times;
    engine::Log::SetEchoToStderr(false);
    // Set before the engine exists, so nothing is read from or written to the player's own data.
    engine::DataFolder::SetOverride(folder);
    // The clock starts before the engine is built, so creating the engine, the device and the
    // registration count in both times.
    const Clock::time_point start = Clock::now();
    auto engine = std::make_unique<engine::Engine>();
    engine->Init(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, engine::ScreenSize{1920, 1080}));
    std::unique_ptr<engine::SdlRenderDevice> device = engine::SdlRenderDevice::CreateOffscreen(1920, 1080);
    if (!device)
        return times;
    // Drawing on request means that only the RenderFrame calls below draw; the frames in between
    // cost no rendering.
    engine::SceneRenderer::Install(*device, engine::SceneRenderer::Drawing::OnRequest);
    brim::AppOptions options;
    options.headless = true;
    options.contentDirectory = BRIM_CONTENT_DIR;
    const std::optional<std::string> first = brim::GameSetup::Register(options);
    std::unique_ptr<engine::ui::UiRenderer> renderer = brim::GameSetup::CreateUiRenderer();
    // Set after Register, so the registration cannot replace it, and before the first scene loads,
    // so that the scenes' pictures come through it.
    if (inOrder)
        ResourceStation::SetSource(std::make_unique<InOrderSource>());
    if (!first || !engine::SceneManager::HasScene(*first))
        return times;
    engine::SceneManager::LoadScene(*first);
    const std::string title(BRIMSceneManager::LoadedSceneName(BRIMSceneManager::Scene::Title));
    // The loop has two stages, told apart by titleSeconds. While it is negative, each frame only
    // looks for the title scene; once that is drawn and timed, the following frames look for the
    // lobby and tap the title on every 50th frame (50, 100, 150 and so on). Each time is taken
    // after RenderFrame, so it includes the drawing.
    for (int frame = 1; frame <= MaxFrames; ++frame) {
        engine->RunFrame();
        if (times.titleSeconds < 0.0) {
            if (engine::SceneManager::ActiveSceneName() == title) {
                engine::SceneRenderer::RenderFrame(*device);
                times.titleSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            }
            continue;
        }
        if (LobbyShown()) {
            engine::SceneRenderer::RenderFrame(*device);
            times.lobbySeconds = std::chrono::duration<double>(Clock::now() - start).count();
            break;
        }
        // The title takes a tap once it waits for one.
        if (frame % 50 == 0)
            TapTitle();
    }
    // The process ends next: nothing is torn down.
    static_cast<void>(renderer.release());
    static_cast<void>(device.release());
    static_cast<void>(engine.release());
    return times;
}

// One start-up in a child process; nullopt when it did not reach the lobby.
std::optional<StartupTimes> StartUpInChild(bool inOrder) {
    // Taken before the fork, so the id is the parent's and every run uses the same path. Clearing
    // it first keeps the save of one run from reaching the next.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brim-bench-startup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    // Flushed before the fork, since the child inherits a copy of any buffered output and could
    // print it a second time.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // The child leaves through _exit, which skips the exit handlers and static destructors it
        // inherited from the benchmark process.
        const StartupTimes times = StartUp(inOrder, folder);
        const ssize_t written = ::write(pipe[1], &times, sizeof times);
        ::_exit(written == static_cast<ssize_t>(sizeof times) ? 0 : 1);
    }
    ::close(pipe[1]);
    StartupTimes times;
    // The parent has closed its writing end by now, so a child that dies early makes this read
    // return 0 instead of blocking forever. The two doubles are far below the pipe's atomic write
    // size, so they arrive in one piece.
    const ssize_t read = child > 0 ? ::read(pipe[0], &times, sizeof times) : 0;
    ::close(pipe[0]);
    int status = 0;
    // Reaps the child, and also makes sure it has ended before its folder is removed. The status
    // is not looked at: a short read or a negative time already tells of a failure.
    if (child > 0)
        ::waitpid(child, &status, 0);
    std::filesystem::remove_all(folder);
    if (read != static_cast<ssize_t>(sizeof times) || times.lobbySeconds < 0.0)
        return std::nullopt;
    return times;
}

// Chooses only which time is reported; every run goes on to the lobby either way.
enum class Until { Title, Lobby };

// Runs one child per iteration and reports the time the child measured itself, so the fork and the
// folder clean-up are left out. One failed run ends the whole benchmark with an error.
void Startup(benchmark::State& state, bool inOrder, Until until) {
    double titles = 0.0;
    double lobbies = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const std::optional<StartupTimes> times = StartUpInChild(inOrder);
        if (!times) {
            state.SkipWithError("the start-up did not reach the lobby");
            return;
        }
        state.SetIterationTime(until == Until::Title ? times->titleSeconds : times->lobbySeconds);
        titles += times->titleSeconds;
        lobbies += times->lobbySeconds;
        ++runs;
    }
    // Averages over the runs: titles at 0.8 and 1.2 seconds give 1000 * 2.0 / 2 = 1000 ms. Both
    // averages are shown whichever point is timed.
    state.counters["title_ms"] = 1000.0 * titles / runs;
    state.counters["lobby_ms"] = 1000.0 * lobbies / runs;
}

void BM_StartupToTitleFrame(benchmark::State& state) {
    Startup(state, false, Until::Title);
}
void BM_StartupToTitleFrameInOrder(benchmark::State& state) {
    Startup(state, true, Until::Title);
}
void BM_StartupToLobbyFrame(benchmark::State& state) {
    Startup(state, false, Until::Lobby);
}
void BM_StartupToLobbyFrameInOrder(benchmark::State& state) {
    Startup(state, true, Until::Lobby);
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    // Without manual time the library would ignore SetIterationTime and measure the parent's wait.
    // The count is fixed because each iteration is a whole start-up: 7 normally, 1 in a smoke run.
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(brim::bench::SmokeRun() ? 1 : 7);
}

BENCHMARK(BM_StartupToTitleFrame)->Apply(Configure);
BENCHMARK(BM_StartupToTitleFrameInOrder)->Apply(Configure);
BENCHMARK(BM_StartupToLobbyFrame)->Apply(Configure);
BENCHMARK(BM_StartupToLobbyFrameInOrder)->Apply(Configure);

const bool compared = [] {
    // Compared by real time, because the parent mostly waits while the child works and its own CPU
    // time says little.
    brim::bench::CompareWith("BM_StartupToTitleFrame", "BM_StartupToTitleFrameInOrder",
                             "the same pictures decoded one after another", brim::bench::Clock::Real);
    brim::bench::CompareWith("BM_StartupToLobbyFrame", "BM_StartupToLobbyFrameInOrder",
                             "the same pictures decoded one after another", brim::bench::Clock::Real);
    return true;
}();

}  // namespace

// The shop opened from the lobby's shop button on the sample content with every page switched on, drawn
// into an off-screen surface of the reference size: the first opening of a run, which builds the screen
// with all its pages and cards, and a later opening of the kept screen; each timed from the tap to the
// end of the first frame drawn after it. The first opening of all, which also reads the templates'
// pictures from disk, is reported apart as "cold_ms".
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/BenchSupport.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/CoreSetup.h"
#include "data/DataSetup.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UiRenderer.h"
#include "net/NetSetup.h"
#include "net/api/APIManager.h"
#include "player/PlayerSetup.h"
#include "screens/lobby/LobbySetup.h"
#include "screens/settings/SettingsSetup.h"
#include "screens/widgets/ScreenWidgetsSetup.h"
#include "shop/ShopSetup.h"
#include "shop/cards/ElementIAP.h"
#include "shop/screen/MainUI_IAP.h"
#include "songs/SongLib.h"
#include "songs/SongsSetup.h"
#include "tests/net/support/EveryGameApiFactory.h"
#include "tests/screens/support/QuietScreenServices.h"
#include "tests/widgets/support/QuietServices.h"
#include "ui/UiSetup.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"
#include "widgets/WidgetsSetup.h"
#include "widgets/screen/FullScreenOpeners.h"

namespace {

constexpr int MaxFrames = 600;

// The game's services as the application registers them (local mode), the sample tables, a new
// player's save and the UI root, in a data folder of the run's own; only the frame after a tap is drawn
// (the frames of the untimed closing are not).
class Game {
public:
    Game() {
        engine::Log::SetEchoToStderr(false);
        folder_ = std::filesystem::temp_directory_path() / ("brim-bench-shop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::DataFolder::SetOverride(folder_);
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine_.Init(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, engine::ScreenSize{1920, 1080}));
        device_ = engine::SdlRenderDevice::CreateOffscreen(1920, 1080);
        if (!device_) {
            error_ = "no off-screen surface";
            return;
        }
        engine::SceneRenderer::Install(*device_, engine::SceneRenderer::Drawing::OnRequest);
        renderer_ = std::make_unique<engine::ui::UiRenderer>(*device_);
        renderer_->AttachAfterWorld();
        engine::GameObject& events = engine::GameObject::Create("EventSystem");
        events.AddComponent<engine::EventSystem>();
        engine::SceneManager::DontDestroyOnLoad(events);
        widgets_test::FillQuietServices();
        screens_test::FillScreenWidgetServices();
        net_test::RegisterEveryGameApiFactory();
        CoreSetup::Register();
        DataSetup::Register();
        UiSetup::Register();
        WidgetsSetup::Register();
        NetSetup::Register(NetOptions{});
        PlayerSetup::Register();
        ScreenWidgetsSetup::Register();
        SettingsSetup::Register();
        LobbySetup::Register();
        SongsSetup::Register();
        ShopSetup::Register();
        LocalizationManager::Initialize();
        LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
        if (!TableManager::Init()) {
            error_ = "the sample tables did not load";
            return;
        }
        SongLib::DataInitialize();
        APIManager::ChooseAPI(false);
        LocalSaveDataSystem::Load();
        engine::Task<void> loaded = SaveDataSystem::Instance().Load("");
        if (!RunUntil([&] { return loaded.IsCompleted(); })) {
            error_ = "the save did not load";
            return;
        }
        station_ = &UiRoot::Build();
        engine_.RunFrame();
    }
    ~Game() {
        SongLib::Reset();
        APIManager::Reset();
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
    UIStation& Station() { return *station_; }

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
    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0) + 1; ++i)
            engine_.RunFrame();
    }

    // The lobby's shop button: opens the shop on its start tab and draws the first frame after it.
    // False when the shop did not open; `frames` counts the frames the opening waited for.
    bool TapShop(int& frames) {
        engine::Task<bool> opened =
            FullScreenOpeners::OpenShop("bench", FullScreenOpeners::StartPage, nullptr, nullptr);
        if (!RunUntil([&] { return opened.IsCompleted(); }, &frames) || !opened.Result())
            return false;
        engine_.RunFrame();
        engine::SceneRenderer::RenderFrame(*device_);
        return true;
    }
    MainUI_IAP* Shop() const { return station_->FindMainUI<MainUI_IAP>(); }
    // Closes the shop and waits until it is hidden.
    void CloseShop() {
        if (MainUI_IAP* shop = Shop()) {
            RunUntil([&] { return shop->IsShow(); });
            shop->HideNoCallBack();
            RunUntil([&] { return shop->IsHide(); });
        }
    }

private:
    std::filesystem::path folder_;
    engine::Engine engine_;
    std::unique_ptr<engine::SdlRenderDevice> device_;
    std::unique_ptr<engine::ui::UiRenderer> renderer_;
    UIStation* station_ = nullptr;
    std::string error_;
};

int CardCount(MainUI_IAP& shop) {
    return static_cast<int>(shop.GetGameObject().GetComponentsInChildren<ElementIAP>(true).size());
}

// The first opening of a run: the screen and all its pages and cards built, then its first frame. The
// screen is taken down between runs (untimed) so each run builds it again.
void BM_FirstShopOpening(benchmark::State& state) {
    Game game;
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    int frames = 0;
    int cards = 0;
    const auto tapped = std::chrono::steady_clock::now();
    if (!game.TapShop(frames)) {
        state.SkipWithError("the shop did not open");
        return;
    }
    const std::chrono::duration<double, std::milli> cold = std::chrono::steady_clock::now() - tapped;
    game.CloseShop();
    engine::ObjectDestroyer::DestroyImmediate(game.Shop()->GetGameObject());
    game.Engine().RunFrame();
    for (auto _ : state) {
        if (!game.TapShop(frames)) {
            state.SkipWithError("the shop did not open");
            return;
        }
        state.PauseTiming();
        MainUI_IAP* shop = game.Shop();
        cards = CardCount(*shop);
        game.CloseShop();
        engine::ObjectDestroyer::DestroyImmediate(shop->GetGameObject());
        game.Engine().RunFrame();
        state.ResumeTiming();
    }
    state.counters["cards"] = cards;
    state.counters["frames_waited"] = frames;
    state.counters["cold_ms"] = cold.count();
}
BENCHMARK(BM_FirstShopOpening)->Unit(benchmark::kMillisecond);

// A later opening: the kept screen shown again (bought marks refreshed, tab reset) and its first frame.
void BM_ShopOpeningAgain(benchmark::State& state) {
    Game game;
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    int frames = 0;
    if (!game.TapShop(frames)) {
        state.SkipWithError("the shop did not open");
        return;
    }
    game.CloseShop();
    for (auto _ : state) {
        if (!game.TapShop(frames)) {
            state.SkipWithError("the shop did not open");
            return;
        }
        state.PauseTiming();
        game.CloseShop();
        state.ResumeTiming();
    }
    state.counters["cards"] = CardCount(*game.Shop());
    state.counters["frames_waited"] = frames;
}
BENCHMARK(BM_ShopOpeningAgain)->Unit(benchmark::kMillisecond);

}  // namespace

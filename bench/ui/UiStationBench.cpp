/*
 * Measures the UI station on a headless engine: a full open and close of a popup, and a frame in
 * which nothing is animating. The scope registers a template for each of two bare panel types,
 * builds the UI root, then requests both panels and runs frames until they are ready. The
 * benchmarks then drive the same popup instance and engine, so loading and instantiation stay
 * outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/base/TypeName.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/Templates.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/screens/MainUIBase.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"

// Adds nothing to its base; the type itself is what counts, since its full name keys the template
// and CallPopup asks for it by type.
class PopupUI_BenchPanel : public PopupUIBase {};
class MainUI_BenchScreen : public MainUIBase {};

namespace {

constexpr int FramesPerAnimation = 10;  // 0.15 s at 60 fps, one frame of slack

// A headless engine with the UI root, one popup and one shown screen.
class StationScope {
public:
    StationScope() {
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine_.Init(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, engine::ScreenSize{1920, 1080}));
        // Both templates are registered before the station is asked for the panels that use them.
        engine::Templates::RegisterUI(
            "PopupUI", TypeFullName<PopupUI_BenchPanel>(), [](engine::GameObject& root) {
                root.AddComponent<PopupUI_BenchPanel>();
                engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
                group.GetRectTransform()->SetSizeDelta({800, 600});
                group.AddComponent<engine::ui::Image>();
            });
        engine::Templates::RegisterUI(
            "MainUI", TypeFullName<MainUI_BenchScreen>(),
            [](engine::GameObject& root) { root.AddComponent<MainUI_BenchScreen>(); });
        station_ = &UiRoot::Build();
        engine_.RunFrame();
        auto popup = station_->CallPopup<PopupUI_BenchPanel>();
        auto screen = station_->CallMainUI<MainUI_BenchScreen>();
        // The two calls complete over later frames, so this pumps the engine until both are done,
        // five frames at most. The results are read right after, which relies on both finishing
        // within that limit.
        for (int i = 0; i < 5 && !(popup.IsCompleted() && screen.IsCompleted()); ++i)
            engine_.RunFrame();
        popup_ = popup.Result();
        // The screen is shown but the popup is not, which gives the idle benchmark its starting
        // state.
        screen.Result()->Show();
    }
    ~StationScope() { engine_.Shutdown(); }

    engine::Engine& Engine() { return engine_; }
    PopupUIBase& Popup() { return *popup_; }

private:
    engine::Engine engine_;
    UIStation* station_ = nullptr;
    // Borrowed from the station's call; the scope never deletes it.
    PopupUIBase* popup_ = nullptr;
};

// One whole opening and closing of a pooled popup, frames included.
void BM_PopupOpenAndClose(benchmark::State& state) {
    StationScope scope;
    for (auto _ : state) {
        // Each iteration is 20 frames: 10 for the opening and 10 for the closing. Hiding before
        // the opening has run its frames would time a cut-off animation.
        scope.Popup().Show();
        for (int i = 0; i < FramesPerAnimation; ++i)
            scope.Engine().RunFrame();
        scope.Popup().Hide();
        for (int i = 0; i < FramesPerAnimation; ++i)
            scope.Engine().RunFrame();
    }
    // One item is one open and close pair, so the items rate reads as cycles per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PopupOpenAndClose)->Unit(benchmark::kMicrosecond);

// One idle frame with the station, a shown screen and a hidden popup (the per-frame floor of the UI).
void BM_IdleFrameWithStation(benchmark::State& state) {
    StationScope scope;
    for (auto _ : state)
        scope.Engine().RunFrame();
}
BENCHMARK(BM_IdleFrameWithStation)->Unit(benchmark::kMicrosecond);

}  // namespace

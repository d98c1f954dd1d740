/*
 * Animates the content panel and leaves the root at the full alpha set by Show. On closing,
 * Hide_Action runs CloseBeforeEvent once the tweens have started, waits for the slide and calls
 * Hide, which runs CloseAfterEvent. Calling Hide directly skips the first notification but still
 * clears it.
 */
#include "ui/screens/MainView.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
// The panel travels from x = -500 to 0 on opening and back to -500 on closing.
constexpr float kSlideFromX = -500.0f;

}  // namespace

void MainView::show_Action() {
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        SetStatus(status::wait);
        if (engine::ui::CanvasGroup* content = ContentRoot()) {
            content->SetAlpha(0.0f);
            content->GetTransform().SetLocalPosition({kSlideFromX, 0.0f, 0.0f});
            engine::TransformTween::LocalMoveX(content->GetGameObject(), 0.0f, kSlideSeconds);
            engine::ui::UiTweens::FadeTo(*content, 1.0f, kSlideSeconds);
        } else {
            engine::Log::Error("MainView " + Name() + " has no content root");
        }
        // The wait and the status change happen even without a content root, so the screen still
        // opens.
        co_await engine::Delay(500);
        SetStatus(status::Show);
    }).Forget();
}

engine::Task<void> MainView::Hide_Action() {
    SetStatus(status::wait);
    if (engine::ui::CanvasGroup* content = ContentRoot()) {
        engine::ui::UiTweens::FadeTo(*content, 0.0f, kSlideSeconds);
        engine::TransformTween::LocalMoveX(content->GetGameObject(), kSlideFromX, kSlideSeconds);
    } else {
        engine::Log::Error("MainView " + Name() + " has no content root");
    }
    if (CloseBeforeEvent) {
        // Called through a copy, so the handler may replace or clear the member while it is
        // running.
        auto before = CloseBeforeEvent;
        before();
    }
    co_await engine::DelaySeconds(kSlideSeconds);
    Hide();
}

void MainView::Hide() {
    // Taken before the call, so notifications set by the handler for the next opening survive.
    auto after = std::exchange(CloseAfterEvent, nullptr);
    CloseBeforeEvent = nullptr;
    if (after)
        after();
    // Comes after the handler, which therefore still sees the screen under its old status and
    // parent.
    MainUIBase::Hide();
}

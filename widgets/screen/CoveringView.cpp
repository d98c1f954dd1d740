/*
 * Runs the entrance and exit animations of a full-screen view. Both set the wait status before
 * anything moves; the entrance ends in OnEntered, which by default sets the Show status, and the
 * exit ends in MainView::Hide. A view without a content root skips the animation but keeps the
 * same timing and camera switching.
 */
#include "widgets/screen/CoveringView.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float SlideFromX = -500.0f;

}  // namespace

void CoveringView::show_Action() {
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        SetStatus(status::wait);
        engine::ui::CanvasGroup* content = ContentRoot();
        if (content != nullptr)
            content->SetAlpha(0.0f);
        OnEntrance();
        if (content != nullptr) {
            content->GetTransform().SetLocalPosition({SlideFromX, 0.0f, 0.0f});
            engine::TransformTween::LocalMoveX(content->GetGameObject(), 0.0f, SlideSeconds);
            engine::ui::UiTweens::FadeTo(*content, 1.0f, SlideSeconds);
        }
        // Matches SlideSeconds and has to change with it: a shorter wait would switch the cameras
        // off while the content is still half transparent.
        co_await engine::Delay(500);
        ShowCamera(false);
        OnEntered();
    }).Forget();
}

engine::Task<void> CoveringView::SlideOut(bool notify) {
    SetStatus(status::wait);
    if (engine::ui::CanvasGroup* content = ContentRoot()) {
        engine::ui::UiTweens::FadeTo(*content, 0.0f, SlideSeconds);
        engine::TransformTween::LocalMoveX(content->GetGameObject(), SlideFromX, SlideSeconds);
    }
    if (notify && CloseBeforeEvent) {
        // Calling a copy keeps the function alive if the handler replaces or clears
        // CloseBeforeEvent while it runs.
        auto before = CloseBeforeEvent;
        before();
    }
    co_await engine::DelaySeconds(SlideSeconds);
    ShowCamera(true);
}

engine::Task<void> CoveringView::Hide_Action() {
    co_await SlideOut(true);
    MainView::Hide();
}

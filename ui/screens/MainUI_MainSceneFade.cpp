/*
 * Reverses the default fades: the cover starts opaque and clears on opening, and starts clear and
 * turns opaque on closing. A screen whose status is Show is therefore fully transparent once the
 * opening ends. The root's alpha does the fading, while the cover image's raycast flag decides
 * whether touches get through.
 */
#include "ui/screens/MainUI_MainSceneFade.h"

#include "core/base/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void MainUI_MainSceneFade::show_Action() {
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        // The base ShowAction has already set the status to Show, so it is taken back to wait for
        // the length of the fade.
        SetStatus(status::wait);
        BlockTouches(true);
        if (engine::ui::CanvasGroup* root = Root()) {
            root->SetAlpha(1.0f);
            engine::ui::UiTweens::FadeTo(*root, 0.0f, kFadeSeconds);
        }
        // Equals kFadeSeconds in milliseconds; a longer fade with this left at 500 would let
        // touches through early.
        co_await engine::Delay(500);
        SetStatus(status::Show);
        BlockTouches(false);
    }).Forget();
}

engine::Task<void> MainUI_MainSceneFade::Hide_Action() {
    SetStatus(status::wait);
    BlockTouches(true);
    if (engine::ui::CanvasGroup* root = Root()) {
        // Starts from clear, whatever alpha an unfinished opening left behind.
        root->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*root, 1.0f, kFadeSeconds);
    }
    co_await engine::DelaySeconds(kFadeSeconds);
    // Back to the template's resting state, so a later plain Show does not block touches.
    BlockTouches(false);
    Hide();
}

void MainUI_MainSceneFade::BlockTouches(bool block) {
    if (engine::ui::RawImage* image = RawImageFade())
        image->SetRaycastTarget(block);
}

void MainUI_MainSceneFade::RegisterTemplate() {
    engine::Templates::RegisterUI(
        "MainUI", TypeFullName<MainUI_MainSceneFade>(), [](engine::GameObject& root) {
            auto& rect = *root.GetRectTransform();
            rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect.SetSizeDelta({0.0f, 0.0f});
            auto& screen = root.AddComponent<MainUI_MainSceneFade>();

            engine::GameObject& cover = engine::GameObject::CreateUI("RawImageFade", &root);
            auto& coverRect = *cover.GetRectTransform();
            coverRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            coverRect.SetSizeDelta({0.0f, 0.0f});
            auto& image = cover.AddComponent<engine::ui::RawImage>();
            // The image itself stays opaque black; only the CanvasGroup on the root changes alpha.
            image.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
            image.SetRaycastTarget(false);
            screen.SetRawImageFade(&image);
        });
}

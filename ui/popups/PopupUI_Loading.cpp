/*
 * Covers the screen with an opaque page whose text is redrawn by a timed loop. Show resets the
 * counter and draws the bare text, ShowAction fades the page in and then starts the loop, and the
 * loop calls TextInfoStep until the popup's status is no longer shown. The status is therefore the
 * loop's stop signal, and HideAction ends it simply by changing that status.
 */
#include "ui/popups/PopupUI_Loading.h"

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/RoutineManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/popups/LoadingSpinner.h"
#include "ui/popups/PopupLayout.h"

namespace {
constexpr float FadeSeconds = 0.3f;
}

void PopupUI_Loading::Show() {
    Info = LocalizationManager::GetTranslation(LocalizationTable::Com, "Loading");
    // Minus one selects the default case below, so a new showing starts with no dots whatever the
    // last one left behind.
    UpdateCount = -1;
    TextInfoStep();
    PopupUIBase::Show();
}

bool PopupUI_Loading::TextInfoStep() {
    // The old count picks the text and the new one is stored for the next step: -1 draws no dots
    // and stores 0, then 0, 1 and 2 draw one, two and three dots, and the last resets to -1.
    const int32_t c = UpdateCount;
    UpdateCount = c + 1;
    std::string text = Info;
    switch (c) {
        case 0:
            text += ".";
            break;
        case 1:
            text += "..";
            break;
        case 2:
            text += "...";
            UpdateCount = -1;
            break;
        default:
            break;
    }
    if (TextLoadInfo)
        TextLoadInfo->SetText(std::move(text));
    // Tested after the text is written, so one more step may be drawn once closing has begun.
    return IsShow();
}

engine::Task<void> PopupUI_Loading::ShowAction() {
    SetStatus(eUIStatus::Wait);
    engine::ui::CanvasGroup* group = CanvasGroupThis();
    group->SetAlpha(0.0f);
    engine::ui::UiTweens::FadeTo(*group, 1.0f, FadeSeconds);
    co_await engine::DelaySeconds(FadeSeconds);
    // Must come before StartDots: the first step of the loop asks IsShow, and any other status
    // would end the loop at once.
    SetStatus(eUIStatus::Show);
    RoutineManager::RemoveRoutine(ShowActionRoutine);
    StartDots();
}

engine::Task<void> PopupUI_Loading::HideAction() {
    SetStatus(eUIStatus::Wait);
    engine::ui::UiTweens::FadeTo(*CanvasGroupThis(), 0.0f, FadeSeconds);
    co_await engine::DelaySeconds(FadeSeconds);
    // Waits for the fade to run its full time, so the page is not finished while still partly
    // visible.
    FinishClosing();
}

// One cycle at a time: a popup shown again while its dots run restarts them.
void PopupUI_Loading::StartDots() {
    dots_.Stop();
    dots_ = engine::Routines::Start({Lifetime(), this}, [this]() { return DotsLoop(); });
}

engine::Task<void> PopupUI_Loading::DotsLoop() {
    while (TextInfoStep())
        co_await engine::DelaySeconds(DotInterval);
}

void PopupUI_Loading::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_Loading", [](engine::GameObject& root) {
            PopupLayout::Stretch(root);
            PopupLayout::Backdrop(root, {0.04f, 0.05f, 0.09f, 1.0f});
            engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
            PopupLayout::Stretch(group);
            PopupLayout::Box(group, "ImageBand", {0.0f, -380.0f}, {1920.0f, 140.0f},
                             {0.0f, 0.0f, 0.0f, 0.45f});
            // Left-aligned, so the word stays in place while dots are added to its right.
            auto& info = PopupLayout::Label(group, "TextLoadInfo", {660.0f, -380.0f}, {520.0f, 100.0f}, 54,
                                            PopupLayout::BodyColor, engine::TextAnchor::MiddleLeft);
            info.SetText("Loading");
            auto& popup = root.AddComponent<PopupUI_Loading>();
            popup.TextLoadInfo = info;
        });
}

/*
 * Runs a popup's fade-in and fade-out as coroutines that share the canvas group and the closing_
 * flag. The flag allows a single close at a time and tells a fade-in still waiting that it has
 * been overtaken.
 */
#include "story/StoryPopupBase.h"

#include "core/pool/RoutineManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

engine::Task<void> StoryPopupBase::ShowAction() {
    SetStatus(eUIStatus::Wait);
    if (engine::ui::CanvasGroup* group = CanvasGroupThis()) {
        // An older fade on the same group would fight this one over the alpha.
        engine::Tweens::Kill(group);
        group->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*group, 1.0f, OpenCloseSeconds);
    }
    co_await engine::DelaySeconds(OpenCloseSeconds);
    // A close begun during the wait has set its own status, which Show must not overwrite.
    if (!closing_)
        SetStatus(eUIStatus::Show);
    RoutineManager::RemoveRoutine(ShowActionRoutine);
}

void StoryPopupBase::CancelClosing() {
    engine::Routines::Stop(HideActionRoutine);
    RoutineManager::RemoveRoutine(HideActionRoutine);
    closing_ = false;
}

bool StoryPopupBase::StartClosing() {
    if (closing_ || IsHide())
        return false;
    closing_ = true;
    HideActionRoutine = engine::Routines::Start({Lifetime(), this}, [this] { return CloseAction(); });
    // Only a routine still running after Start is registered.
    if (engine::Routines::IsRunning(HideActionRoutine))
        RoutineManager::AddRoutine(HideActionRoutine);
    return true;
}

engine::Task<void> StoryPopupBase::CloseAction() {
    SetStatus(eUIStatus::Wait);
    if (engine::ui::CanvasGroup* group = CanvasGroupThis()) {
        engine::Tweens::Kill(group);
        engine::ui::UiTweens::FadeTo(*group, 0.0f, OpenCloseSeconds);
    }
    co_await engine::DelaySeconds(OpenCloseSeconds);
    // Cleared before Closed(), so that code run from there does not see a close under way.
    closing_ = false;
    Closed();
}

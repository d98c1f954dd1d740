/*
 * Slides a waiting panel in from the bottom edge and out again. Movement and fade run side by side
 * with the same duration, so one delay covers both, and the status changes to shown when that
 * delay is over. The offset is taken from the panel's current height, so the animation follows a
 * changed panel size.
 */
#include "ui/popups/PopupUI_NetLoading2.h"

#include "core/assets/eBundle.h"
#include "core/pool/RoutineManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/UiTweens.h"
#include "ui/popups/LoadingSpinner.h"
#include "ui/popups/PopupLayout.h"

namespace {
constexpr float SlideSeconds = 0.15f;
}

engine::Task<void> PopupUI_NetLoading2::ShowAction() {
    SetStatus(eUIStatus::Wait);
    engine::RectTransform& panel = *RectTransformPopupGroup();
    const float height = panel.Size().y;
    // With the pivot on the bottom edge, moving down by the full height puts the panel's top at
    // the screen's edge: a panel 200 high starts at -200, just out of view.
    panel.SetAnchoredPosition({0.0f, -height});
    CanvasGroupThis()->SetAlpha(0.0f);
    engine::ui::UiTweens::AnchorPositionTo(panel, {0.0f, 0.0f}, SlideSeconds);
    engine::ui::UiTweens::FadeTo(*CanvasGroupThis(), 1.0f, SlideSeconds);
    co_await engine::DelaySeconds(SlideSeconds);
    SetStatus(eUIStatus::Show);
    RoutineManager::RemoveRoutine(ShowActionRoutine);
}

engine::Task<void> PopupUI_NetLoading2::HideAction() {
    SetStatus(eUIStatus::Wait);
    engine::RectTransform& panel = *RectTransformPopupGroup();
    const float height = panel.Size().y;
    engine::ui::UiTweens::AnchorPositionTo(panel, {0.0f, -height}, SlideSeconds);
    engine::ui::UiTweens::FadeTo(*CanvasGroupThis(), 0.0f, SlideSeconds);
    co_await engine::DelaySeconds(SlideSeconds);
    // Closing is finished after the slide, so the panel is not cut off halfway.
    FinishClosing();
    HideEnd();
}

void PopupUI_NetLoading2::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_NetLoading2", [](engine::GameObject& root) {
            PopupLayout::Stretch(root);
            // A panel resting on the bottom edge, the full width, 200 high.
            engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
            engine::RectTransform* panel = group.GetRectTransform();
            panel->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
            // The slide depends on this pivot: position 0 then means resting on the edge, and
            // minus the height means hidden below it.
            panel->SetPivot({0.5f, 0.0f});
            panel->SetSizeDelta({0.0f, 200.0f});
            engine::RectTransform& spinner = LoadingSpinner::BuildIn(group);
            root.AddComponent<PopupUI_NetLoading2>().RectTransformLoading = spinner;
        });
}

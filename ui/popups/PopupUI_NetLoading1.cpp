/*
 * Animates a waiting band in two stages that run one after the other. ShowAction fades the popup
 * in while the band has no height and then lets it grow; HideAction shrinks the band first and
 * fades afterwards. The status is waiting during both animations and becomes shown once the growth
 * time has passed.
 */
#include "ui/popups/PopupUI_NetLoading1.h"

#include "core/assets/eBundle.h"
#include "core/pool/RoutineManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/UiTweens.h"
#include "ui/popups/LoadingSpinner.h"
#include "ui/popups/PopupLayout.h"

namespace {
constexpr float FadeSeconds = 0.15f;
constexpr float GrowSeconds = 0.25f;
}  // namespace

engine::Task<void> PopupUI_NetLoading1::ShowAction() {
    SetStatus(eUIStatus::Wait);
    engine::RectTransform& band = *RectTransformPopupGroup();
    // The template builds the band at full height, so it is flattened before the fade makes
    // anything visible.
    band.SetSizeDelta({0.0f, 0.0f});
    CanvasGroupThis()->SetAlpha(0.0f);
    engine::ui::UiTweens::FadeTo(*CanvasGroupThis(), 1.0f, FadeSeconds);
    co_await engine::DelaySeconds(FadeSeconds);
    // The zero width is an offset from the stretched anchors and means full width, so just the
    // height changes.
    engine::ui::UiTweens::SizeDeltaTo(band, {0.0f, BandHeight}, GrowSeconds);
    co_await engine::DelaySeconds(GrowSeconds);
    SetStatus(eUIStatus::Show);
    RoutineManager::RemoveRoutine(ShowActionRoutine);
}

engine::Task<void> PopupUI_NetLoading1::HideAction() {
    SetStatus(eUIStatus::Wait);
    engine::ui::UiTweens::SizeDeltaTo(*RectTransformPopupGroup(), {0.0f, 0.0f}, GrowSeconds);
    co_await engine::DelaySeconds(GrowSeconds);
    engine::ui::UiTweens::FadeTo(*CanvasGroupThis(), 0.0f, FadeSeconds);
    co_await engine::DelaySeconds(FadeSeconds);
    // Reached 0.4 s after the start, 0.25 for shrinking plus 0.15 for fading.
    FinishClosing();
    HideEnd();
}

void PopupUI_NetLoading1::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_NetLoading1", [](engine::GameObject& root) {
            PopupLayout::Stretch(root);
            PopupLayout::Backdrop(root, {0.0f, 0.0f, 0.0f, 0.35f});
            // A band stretched across the width; its height is the size's y.
            engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
            engine::RectTransform* band = group.GetRectTransform();
            // Both anchors share the height 0.5, which centres the band vertically.
            band->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
            band->SetSizeDelta({0.0f, BandHeight});
            engine::RectTransform& spinner = LoadingSpinner::BuildIn(group);
            root.AddComponent<PopupUI_NetLoading1>().RectTransformLoading = spinner;
        });
}

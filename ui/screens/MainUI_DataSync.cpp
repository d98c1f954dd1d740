/*
 * Runs a dotted status label on top of the base screen's fades. IsLoading, set on opening, picks
 * both the progress text and the completion text. SaveLoadRoutine holds the endless label loop,
 * which has to be stopped before the completion text is written, or the loop would soon overwrite
 * it.
 */
#include "ui/screens/MainUI_DataSync.h"

#include "core/base/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/ui/Image.h"

namespace {

constexpr double kDotSeconds = 0.5;
constexpr double kDoneSeconds = 0.7;

}  // namespace

void MainUI_DataSync::ShowAction(bool isLoading) {
    MainUIBase::ShowAction();
    // If the overlay is opened again while still running, the old loop must end first, or two
    // loops would write to the same label.
    StopProgressText();
    IsLoading = isLoading;
    SaveLoadRoutine = engine::Routines::Start({Lifetime(), this}, [this]() -> engine::Task<void> {
        // Read once when the routine starts; a later change of IsLoading affects only the
        // completion text.
        const std::string label = IsLoading ? LoadingText : SavingText;
        int dots = 1;
        std::string text;
        // The loop has no exit of its own and runs until the routine is stopped.
        while (true) {
            text = label;
            text.append(static_cast<size_t>(dots), '.');
            SetLabel(text);
            co_await engine::DelaySeconds(kDotSeconds);
            // The dots go 1, 2, 3 and then, as 4 exceeds 3, back to 1, so a full cycle takes 1.5
            // s.
            if (++dots > 3)
                dots = 1;
        }
    });
}

void MainUI_DataSync::HideAction() {
    StopProgressText();
    MainUIBase::HideAction();
}

engine::Task<void> MainUI_DataSync::Hide_Action() {
    // The status is not touched during this text; it becomes wait only when the fade begins.
    // Closing takes 0.7 s plus the 0.5 s fade, 1.2 s in all.
    SetLabel(IsLoading ? LoadedText : SavedText);
    co_await engine::DelaySeconds(kDoneSeconds);
    co_await DefaultHideAnimation();
}

void MainUI_DataSync::SetLabel(const std::string& text) {
    if (engine::ui::Text* label = TextSaveLoad())
        label->SetText(text);
}

void MainUI_DataSync::StopProgressText() {
    if (!SaveLoadRoutine.Empty())
        engine::Routines::Stop(SaveLoadRoutine);
    // An empty handle makes the next call skip the stop.
    SaveLoadRoutine = engine::RoutineHandle();
}

void MainUI_DataSync::RegisterTemplate() {
    engine::Templates::RegisterUI("MainUI", TypeFullName<MainUI_DataSync>(), [](engine::GameObject& root) {
        auto& rect = *root.GetRectTransform();
        // Anchors from 0 to 1 with a zero size delta make the rect fill its parent.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        auto& screen = root.AddComponent<MainUI_DataSync>();

        // A dim strip across the lower part of the screen with the status text.
        engine::GameObject& panel = engine::GameObject::CreateUI("Panel", &root);
        auto& panelRect = *panel.GetRectTransform();
        panelRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        // With anchor and pivot both at the bottom centre, the offset of 80 is the gap below the
        // strip, which therefore spans 80 to 176 units above the parent's lower edge.
        panelRect.SetPivot({0.5f, 0.0f});
        panelRect.SetAnchoredPosition({0.0f, 80.0f});
        panelRect.SetSizeDelta({520.0f, 96.0f});
        auto& background = panel.AddComponent<engine::ui::Image>();
        background.SetColor({0.0f, 0.0f, 0.0f, 0.65f});
        // Neither the strip nor its text takes touches, so the overlay does not block what lies
        // under it.
        background.SetRaycastTarget(false);

        engine::GameObject& label = engine::GameObject::CreateUI("TextSaveLoad", &panel);
        auto& labelRect = *label.GetRectTransform();
        labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        labelRect.SetSizeDelta({0.0f, 0.0f});
        auto& text = label.AddComponent<engine::ui::Text>();
        text.SetFontSize(40);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetColor(engine::Color::White());
        text.SetRaycastTarget(false);
        screen.SetTextSaveLoad(&text);
    });
}

/*
 * Shows a short message that fades and closes by itself. ShowTips logs the text, obtains the popup
 * from the station and calls Show, which takes over from a closing or fading message, restores
 * full opacity and starts a delayed fade whose completion calls Hide. RegisterTemplate builds the
 * popup's objects and links the label that Show fills.
 */
#include "tools/mapeditor/popups/PopupUI_MapEditor_Tips.h"

#include "core/assets/eBundle.h"
#include "core/pool/RoutineManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/station/UIStation.h"
#include "widgets/screen/ScreenLayout.h"

void PopupUI_MapEditor_Tips::Show(const std::string& tips) {
    // A message during the closing of the one before takes the popup over.
    if (HideActionRoutine.IsRunning()) {
        // The handle is cleared last because the manager needs it to find the routine. Left
        // running, the old closing could still hide the message about to be shown.
        RoutineManager::RemoveRoutine(HideActionRoutine);
        HideActionRoutine.Stop();
        HideActionRoutine = {};
    }
    PopupUIBase::Show();
    lastTips_ = tips;
    if (TextTips)
        TextTips->SetText(tips);
    // A fade left from the message before would go on lowering the alpha and call Hide too early
    // for this one.
    if (TweenerFade.IsActive())
        TweenerFade.Kill();
    engine::ui::CanvasGroup* group = CanvasGroupThis();
    if (group == nullptr)
        return;
    group->SetAlpha(1.0f);
    // The wait of 2 s and the fade of 0.5 s start again with each message: one at 0 s and another
    // at 1 s close together at about 3.5 s.
    TweenerFade =
        engine::ui::UiTweens::FadeTo(*group, 0.0f, FadeSeconds).SetDelay(WaitSeconds).OnComplete([this] {
            Hide();
        });
}

void PopupUI_MapEditor_Tips::ShowTips(std::string tips) {
    // Logged before the station is looked up, so the message is kept even where no popup can be
    // shown.
    engine::Log::Message("Map editor: " + tips);
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr)
        return;
    // The closure owns the text, since the popup may arrive in a later frame, after the caller has
    // gone on.
    engine::RunOwned(station->Lifetime(), [station, tips = std::move(tips)]() -> engine::Task<void> {
        PopupUI_MapEditor_Tips* popup = co_await station->CallPopup<PopupUI_MapEditor_Tips>();
        popup->Show(tips);
    }).Forget();
}

void PopupUI_MapEditor_Tips::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), TemplateName, [](engine::GameObject& root) {
            ScreenLayout::Stretch(root);
            // Wide enough for a saved file's path, on a line of its own under the tip.
            const engine::Vector2 size{1400.0f, 100.0f};
            engine::GameObject& group = ScreenLayout::Node(root, "PopupGroup", {-200.0f, -470.0f}, size);
            ScreenLayout::Framed(group, "ImageBack", {0.0f, 0.0f}, size, {0.05f, 0.06f, 0.10f, 0.92f});
            // The label is 30 narrower than the frame, 1370 of 1400, to keep long text off the
            // border.
            auto& text = ScreenLayout::Label(group, "TextTips", {0.0f, 0.0f}, {size.x - 30.0f, size.y}, 24,
                                             ScreenLayout::Title);
            auto& popup = root.AddComponent<PopupUI_MapEditor_Tips>();
            popup.TextTips = text;
        });
}

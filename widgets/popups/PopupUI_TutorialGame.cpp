/*
 * Plays a paged tutorial behind an opening title and builds the widget tree that the sequence
 * needs. The template callback stores the pages group, the title group and the title text on the
 * popup, and ShowAction then switches them in turn: popup fades in, title plays, pages appear. The
 * status stays at Wait until the pages are up. Closing fades the popup out, stores the preference
 * and only then calls HideEnd.
 */
#include "widgets/popups/PopupUI_TutorialGame.h"

#include "anim/UIAnimation.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/RoutineManager.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/UiTweens.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"

engine::Task<void> PopupUI_TutorialGame::ShowAction() {
    SetStatus(eUIStatus::Wait);
    CanvasGroupThis()->SetAlpha(0.0f);
    engine::ui::UiTweens::FadeTo(*CanvasGroupThis(), 1.0f, FadeSeconds);
    // Pages and title are both inactive while the popup fades in, so neither shows before its
    // turn.
    if (TutorialGroup)
        TutorialGroup->GetGameObject().SetActive(false);
    if (CanvasStartTitle)
        CanvasStartTitle->GetGameObject().SetActive(false);
    co_await engine::DelaySeconds(FadeSeconds);
    if (CanvasStartTitle) {
        // The sequence ends with the title at alpha 0, so without this reset a second run on the
        // same object would show no title.
        CanvasStartTitle->SetAlpha(1.0f);
        CanvasStartTitle->GetGameObject().SetActive(true);
    }
    if (TextStartTitle)
        UIAnimation::TextProIn(*TextStartTitle, TitleCharacterInterval, 0);
    // The typing is started but not awaited, so it shares this hold: at 0.1 s a character, about
    // 15 characters fit into the 1.5 s before the fade begins.
    co_await engine::DelaySeconds(TitleHoldSeconds);
    if (CanvasStartTitle)
        engine::ui::UiTweens::FadeTo(*CanvasStartTitle, 0.0f, TitleFadeSeconds);
    // Waits exactly as long as the fade just started, so the pages appear when the title is gone.
    co_await engine::DelaySeconds(TitleFadeSeconds);
    if (TutorialGroup)
        TutorialGroup->GetGameObject().SetActive(true);
    SetStatus(eUIStatus::Show);
    RoutineManager::RemoveRoutine(ShowActionRoutine);
}

engine::Task<void> PopupUI_TutorialGame::HideAction() {
    co_await FadeOut();
    PreferenceSystem::SetPlayTutorialGame(true);
    HideEnd();
}

std::string PopupUI_TutorialGame::PictureName(int tutorialID, int page) const {
    // Tutorial 3, page 2 gives "T3_2".
    return "T" + std::to_string(tutorialID) + "_" + std::to_string(page);
}

void PopupUI_TutorialGame::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_TutorialGame", [](engine::GameObject& root) {
            PopupLayout::Stretch(root);
            PopupLayout::Backdrop(root);
            auto& popup = root.AddComponent<PopupUI_TutorialGame>();
            const engine::Vector2 size{1500.0f, 1000.0f};
            engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
            group.GetRectTransform()->SetSizeDelta(size);
            // The pages: panel and content, hidden during the opening title.
            engine::GameObject& pages = PopupLayout::PopupGroup(group, size);
            pages.SetName("TutorialGroup");
            auto& pagesGroup = pages.AddComponent<engine::ui::CanvasGroup>();
            // The same 110 that the constructor puts into TutorialGroupPos.
            BuildPages(pages, popup, 110.0f);
            // The title is a sibling of the pages, not their child; otherwise ShowAction would
            // hide it along with the inactive TutorialGroup.
            engine::GameObject& title = engine::GameObject::CreateUI("CanvasStartTitle", &group);
            PopupLayout::Stretch(title);
            auto& titleGroup = title.AddComponent<engine::ui::CanvasGroup>();
            auto& titleText = PopupLayout::Label(title, "TextStartTitle", {0.0f, 0.0f}, {1400.0f, 200.0f},
                                                 110, PopupLayout::TitleColor);
            titleText.SetRichText(true);
            LocalizedText::Attach(titleText, "UI", "TutorialGameTitle");
            popup.TutorialGroup = pagesGroup;
            popup.CanvasStartTitle = titleGroup;
            popup.TextStartTitle = titleText;
        });
}

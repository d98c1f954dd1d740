/*
 * Shows one spoken line at a time: SetData stores the text and callbacks, then either starts
 * RunDailogue at once or fades the box in first. RunDailogue types the text out and finishes
 * through one of the two callbacks. The fade and the reveal both end later, so each compares the
 * serial it started with to the current one and drops out if a newer line has come.
 */
#include "story/dialogue/ElementDialogue.h"

#include <utility>

#include "anim/UIAnimation.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

float ElementDialogue::RevealInterval() {
    switch (LocalizationManager::Language()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional:
        case SystemLanguage::ChineseSimplified:
            return 0.04f;
        case SystemLanguage::Japanese:
            return 0.028f;
        default:
            return 0.013f;
    }
}

void ElementDialogue::SetData(std::string dailogueText, std::string nameText, bool isSameNamePos,
                              std::function<void()> runEndCallBack,
                              std::function<void()> runEndNoTextCallBack) {
    DialogueText = std::move(dailogueText);
    RunEndCallBack = std::move(runEndCallBack);
    RunEndNoTextCallBack = std::move(runEndNoTextCallBack);
    NameText = LocalizationManager::GetTranslation(LocalizationTable::Character, NamePrefix + nameText);
    if (TextName)
        TextName->SetText(NameText);
    // A line given while another still fades in or appears takes its place.
    ++serial_;
    revealed_ = false;
    DialogueAnimation.Kill();
    if (CanvasGroupThis)
        engine::Tweens::Kill(CanvasGroupThis.Get());
    if (isSameNamePos || !CanvasGroupThis) {
        if (TextDialogue)
            TextDialogue->SetText(DialogueText);
        RunDailogue();
        return;
    }
    // Blanked so that the fade does not show the previous line; the new text goes in once the fade
    // is done.
    if (TextDialogue)
        TextDialogue->SetText(std::string());
    CanvasGroupThis->SetAlpha(0.0f);
    engine::ObjRef<ElementDialogue> self = this;
    const int serial = serial_;
    engine::ui::UiTweens::FadeTo(*CanvasGroupThis, 1.0f, FadeInSeconds).OnComplete([self, serial] {
        ElementDialogue* box = self.Get();
        // Two calls of SetData within the 0.3 s fade give, say, serials 1 and 2; a completion
        // still holding 1 stops here and leaves the second line alone.
        if (box == nullptr || box->serial_ != serial)
            return;
        if (box->TextDialogue)
            box->TextDialogue->SetText(box->DialogueText);
        box->RunDailogue();
    });
}

void ElementDialogue::RunDailogue() {
    // Tests the text widget, not DialogueText, so a box without a widget is handled like an empty
    // line: it counts as revealed and RunEndCallBack is not called.
    if (!TextDialogue || TextDialogue->GetText().empty()) {
        revealed_ = true;
        if (RunEndNoTextCallBack)
            RunEndNoTextCallBack();
        return;
    }
    engine::ObjRef<ElementDialogue> self = this;
    const int serial = serial_;
    DialogueAnimation = UIAnimation::TextProIn(*TextDialogue, RevealInterval(), 0, [self, serial] {
        ElementDialogue* box = self.Get();
        if (box == nullptr || box->serial_ != serial)
            return;
        box->revealed_ = true;
        if (box->RunEndCallBack)
            box->RunEndCallBack();
    });
}

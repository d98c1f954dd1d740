/*
 * Plays a character event in steps: the portrait's opening line, the choice, the outcome, then the
 * award. The opening line moves on by callback, the choice goes to the popup's ClickChoose, and
 * the last two steps wait for a pointer release once a flag allows it. Delayed work is tied to
 * lifetime_, which StateEnd ends, so late callbacks of a state that was left do nothing.
 */
#include "story/events/ChooseEvent_Character_States.h"

#include <string>

#include "data/tables/manager/TableManager.h"
#include "engine/base/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "story/dialogue/PointerRelease.h"
#include "story/events/ChooseEventOptions.h"
#include "story/events/PopupUI_ChooseEvent_Character.h"
#include "story/events/TextTyping.h"

namespace {

// The callback only while the state lives.
template <typename F>
auto While(const engine::Lifetime& lifetime, F action) {
    // The lifetime is tested when the callback runs, not when it is made. The wrapped actions
    // capture a raw this, so the test has to come before the action touches the state.
    engine::LifetimeRef alive = lifetime.Ref();
    return [alive, action]() {
        if (alive)
            action();
    };
}

}  // namespace

IChooseEvent_Character_State::IChooseEvent_Character_State(PopupUI_ChooseEvent_Character& owner)
    : IState(owner) {}

// The cast holds because the constructor accepts no other kind of owner.
PopupUI_ChooseEvent_Character& IChooseEvent_Character_State::Popup() const {
    return StateObjectAs<PopupUI_ChooseEvent_Character>();
}

const OptionEventData* IChooseEvent_Character_State::OptionEventDataNow() const {
    return Popup().OptionEventDataNow();
}

void ChooseEvent_Character_State_RunDialogue::StateStart() {
    PopupUI_ChooseEvent_Character& popup = Popup();
    const OptionEventData* row = OptionEventDataNow();
    if (row == nullptr)
        return;
    // Text and name are copied out here because the task below runs on after StateStart has
    // returned; it keeps no pointer to the row across the delay.
    const std::string line = ChooseEventOptions::Text(*row, OptionEventTable::Event_Dialogue);
    const std::string name = row->Name;
    if (popup.ElementDialogueCharacter)
        popup.ElementDialogueCharacter->SetData(row->Picture, 0);
    engine::RunOwned(lifetime_.Ref(), [this, line, name]() -> engine::Task<void> {
        co_await engine::Delay(PopupUI_ChooseEvent_Character::PortraitDelayMilliseconds);
        PopupUI_ChooseEvent_Character& owner = Popup();
        // Serves as both callbacks of the dialogue element. Whichever fires first leaves this
        // state; after StateEnd the other one finds the lifetime over and does nothing.
        auto toContent =
            While(lifetime_, [this] { Popup().SetState(eChooseEvent_Character_State::ShowContent); });
        auto speak = While(lifetime_, [this, line, name, toContent] {
            PopupUI_ChooseEvent_Character& p = Popup();
            // Without a dialogue element there is nothing to wait for, so the choice opens at once
            // instead of the event standing still.
            if (!p.ElementDialogue) {
                toContent();
                return;
            }
            p.ElementDialogue->GetGameObject().SetActive(true);
            p.ElementDialogue->SetData(line, name, false, toContent, toContent);
        });
        // With a portrait, the line is handed to ShowAction as its callback; without one it is
        // spoken directly.
        if (owner.ElementDialogueCharacter)
            owner.ElementDialogueCharacter->ShowAction(speak);
        else
            speak();
    }).Forget();
}

void ChooseEvent_Character_State_ShowContent::StateStart() {
    PopupUI_ChooseEvent_Character& popup = Popup();
    const OptionEventData* row = OptionEventDataNow();
    if (row == nullptr)
        return;
    if (popup.TextChooseDialogue)
        popup.TextChooseDialogue->SetText(ChooseEventOptions::Text(*row, OptionEventTable::Event_Content));
    // The option rows keep this callback, so it refers to the popup through an ObjRef, looked up
    // again at the click, and not to this state.
    engine::ObjRef<PopupUI_ChooseEvent_Character> owner = &popup;
    popup.FillOptions(true, [owner](const ChooseEventRequireData& record) {
        if (PopupUI_ChooseEvent_Character* p = owner.Get())
            p->ClickChoose(record);
    });
    if (popup.CanvasGroupChooseGroup) {
        popup.CanvasGroupChooseGroup->GetGameObject().SetActive(true);
        // Alpha goes to zero before the tween starts, so the panel fades in from nothing whatever
        // value an earlier showing left.
        popup.CanvasGroupChooseGroup->SetAlpha(0.0f);
        TweenerFadeGroup = engine::ui::UiTweens::FadeTo(*popup.CanvasGroupChooseGroup, 1.0f,
                                                        PopupUI_ChooseEventBase::PanelFadeSeconds);
    }
}

// Replaces the base StateEnd, so it has to end lifetime_ itself. Killing the fade keeps it from
// writing the group's alpha after the state is left.
void ChooseEvent_Character_State_ShowContent::StateEnd() {
    TweenerFadeGroup.Kill();
    TweenerText.Kill();
    lifetime_.End();
}

void ChooseEvent_Character_State_AfterChoose::StateStart() {
    PopupUI_ChooseEvent_Character& popup = Popup();
    popup.IsChoose = true;
    popup.HideOptions();
    const OptionEventData* row = OptionEventDataNow();
    if (row == nullptr)
        return;
    // Inside this class the name ChooseEventRequireData means the member, which is why the type is
    // written with a leading :: below. The keys "E" and "e" differ in case alone: "E" gives the
    // spoken line, "e" the short text that is typed in.
    const std::string line = ChooseEventOptions::Outcome(*row, "E", ChooseEventRequireData);
    const std::string shortText = ChooseEventOptions::Outcome(*row, "e", ChooseEventRequireData);
    const std::string name = row->Name;
    if (popup.TextChooseDialogueEnd) {
        popup.TextChooseDialogueEnd->GetGameObject().SetActive(true);
        TextTyping::TypeIn(*popup.TextChooseDialogueEnd, shortText,
                           PopupUI_ChooseEventBase::OutcomeTypeSeconds, nullptr);
    }
    engine::RunOwned(lifetime_.Ref(), [this, line, name]() -> engine::Task<void> {
        co_await engine::Delay(PopupUI_ChooseEvent_Character::OutcomeLineDelayMilliseconds);
        PopupUI_ChooseEvent_Character& owner = Popup();
        // SetState receives a pointer to the record. The copy keeps that pointer from aiming into
        // the state that is being left.
        const ::ChooseEventRequireData record = ChooseEventRequireData;
        auto toAward = While(lifetime_, [this, record] {
            Popup().SetState(eChooseEvent_Character_State::ShowAward, &record);
        });
        // Two ways lead on from here: this callback lets StateUpdate accept a release, while
        // toAward, the element's other callback, moves on without one.
        auto allowNext = While(lifetime_, [this] { CanNext = true; });
        if (!owner.ElementDialogue) {
            toAward();
            co_return;
        }
        owner.ElementDialogue->GetGameObject().SetActive(true);
        owner.ElementDialogue->SetData(line, name, true, allowNext, toAward);
    }).Forget();
}

// CanNext is tested first, so a release that comes before the outcome line has appeared, such as
// that of the click on the option, does not skip it.
void ChooseEvent_Character_State_AfterChoose::StateUpdate() {
    if (CanNext && PrimaryPointerReleased()) {
        const ::ChooseEventRequireData record = ChooseEventRequireData;
        Popup().SetState(eChooseEvent_Character_State::ShowAward, &record);
    }
}

// CanExit is set from the panel's callback, so a release during the fade does not close the popup.
void ChooseEvent_Character_State_ShowAward::StateStart() {
    Popup().ShowAwardPanel(ChooseEventRequireData, While(lifetime_, [this] { CanExit = true; }));
}

void ChooseEvent_Character_State_ShowAward::StateUpdate() {
    if (CanExit && PrimaryPointerReleased())
        Popup().Hide();
}

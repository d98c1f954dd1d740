/*
 * Plays a situation event in steps: the picture with its text and options, the typed outcome, then
 * the award. The first step waits for the picture to load, and the later two wait for a pointer
 * release once CanNext or CanExit is set. Callbacks that may arrive late check lifetime_, which
 * StateEnd ends.
 */
#include "story/events/ChoosetEvent_Situation_States.h"

#include <memory>
#include <string>

#include "core/assets/ResourceStation.h"
#include "data/tables/manager/TableManager.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/RunOwned.h"
#include "story/dialogue/PointerRelease.h"
#include "story/events/ChooseEventOptions.h"
#include "story/events/PopupUI_ChooseEvent_Situation.h"
#include "story/events/TextTyping.h"

IChoosetEvent_Situation_State::IChoosetEvent_Situation_State(PopupUI_ChooseEvent_Situation& owner)
    : IState(owner) {}

PopupUI_ChooseEvent_Situation& IChoosetEvent_Situation_State::Popup() const {
    return StateObjectAs<PopupUI_ChooseEvent_Situation>();
}

const OptionEventData* IChoosetEvent_Situation_State::OptionEventDataNow() const {
    return Popup().OptionEventDataNow();
}

void ChoosetEvent_Situation_State_ShowContent::StateStart() {
    const OptionEventData* row = OptionEventDataNow();
    if (row == nullptr)
        return;
    // The picture name is copied because the load outlasts this call and the row pointer is not
    // kept across it.
    const std::string picture = row->Picture;
    engine::RunOwned(lifetime_.Ref(), [this, picture]() -> engine::Task<void> {
        engine::Task<std::shared_ptr<const engine::Sprite>> loaded =
            ResourceStation::LoadAsset<engine::Sprite>(eBundle::EventPicture, picture, ".jpg");
        // Nothing below runs until the load has finished, so picture, text and options appear
        // together.
        std::shared_ptr<const engine::Sprite> sprite = co_await std::move(loaded);
        PopupUI_ChooseEvent_Situation& popup = Popup();
        // The row is looked up afresh after the wait; if the event has none by then, the popup is
        // left as it was.
        const OptionEventData* event = OptionEventDataNow();
        if (event == nullptr)
            co_return;
        if (popup.ImageSituation)
            popup.ImageSituation->SetSprite(std::move(sprite));
        if (popup.GroupSituation)
            popup.GroupSituation->SetActive(true);
        if (popup.TextChooseDialogue)
            popup.TextChooseDialogue->SetText(
                ChooseEventOptions::Text(*event, OptionEventTable::Event_Content));
        // The rows hold on to the callback, so it reaches the popup through an ObjRef and does not
        // depend on this state still being there.
        engine::ObjRef<PopupUI_ChooseEvent_Situation> owner = &popup;
        popup.FillOptions(false, [owner](const ChooseEventRequireData& record) {
            if (PopupUI_ChooseEvent_Situation* p = owner.Get())
                p->ClickChoose(record);
        });
        if (popup.CanvasGroupChooseGroup) {
            popup.CanvasGroupChooseGroup->GetGameObject().SetActive(true);
            // The group is shown at full alpha at once; this popup has no fade-in here.
            popup.CanvasGroupChooseGroup->SetAlpha(1.0f);
        }
    }).Forget();
}

// Replaces the base StateEnd, so it must end lifetime_ itself; the picture load is bound to that
// lifetime.
void ChoosetEvent_Situation_State_ShowContent::StateEnd() {
    TweenerFadeGroup.Kill();
    TweenerText.Kill();
    lifetime_.End();
}

void ChoosetEvent_Situation_State_AfterChoose::StateStart() {
    PopupUI_ChooseEvent_Situation& popup = Popup();
    popup.IsChoose = true;
    popup.HideOptions();
    const OptionEventData* row = OptionEventDataNow();
    // A missing row gives an empty outcome and the state still runs on, so the player can reach
    // the award.
    const std::string outcome =
        row != nullptr ? ChooseEventOptions::Outcome(*row, "E", ChooseEventRequireData) : "";
    // With no text to type into, no callback would ever set CanNext, so it is set here and the
    // next release moves on.
    if (!popup.TextChooseDialogueEnd) {
        CanNext = true;
        return;
    }
    popup.TextChooseDialogueEnd->GetGameObject().SetActive(true);
    engine::LifetimeRef alive = lifetime_.Ref();
    TextTyping::TypeIn(*popup.TextChooseDialogueEnd, outcome, PopupUI_ChooseEventBase::OutcomeTypeSeconds,
                       [this, alive] {
                           if (alive)
                               CanNext = true;
                       });
}

void ChoosetEvent_Situation_State_AfterChoose::StateUpdate() {
    if (CanNext && PrimaryPointerReleased()) {
        // A local copy, so the pointer given to SetState does not aim into the state being
        // replaced.
        const ::ChooseEventRequireData record = ChooseEventRequireData;
        Popup().SetState(eChooseEvent_Situation_State::ShowAward, &record);
    }
}

void ChoosetEvent_Situation_State_ShowAward::StateStart() {
    engine::LifetimeRef alive = lifetime_.Ref();
    Popup().ShowAwardPanel(ChooseEventRequireData, [this, alive] {
        if (alive)
            CanExit = true;
    });
}

// The flag is tested before the pointer, so releases made before the panel is ready are ignored.
void ChoosetEvent_Situation_State_ShowAward::StateUpdate() {
    if (CanExit && PrimaryPointerReleased())
        Popup().Hide();
}

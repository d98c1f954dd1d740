/*
 * Runs an option event from opening to closing for popups that supply their own states. Show
 * stores the event's identity and callback, resets the widgets and calls Enter; the states then
 * run through StateContext, which Update drives each frame. FillOptions and ShowAwardPanel are the
 * widget steps of the choice and the award, and both report back through the function they are
 * given. Hide ends the round by returning to Idle, running the callback and starting the follow-up
 * presentations.
 */
#include "story/events/PopupUI_ChooseEventBase.h"

#include <optional>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/pool/RoutineManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "player/map/MapManager.h"
#include "songs/SongLib.h"
#include "story/events/ChooseEventOptions.h"
#include "widgets/frames/ElementItemFrame1.h"

namespace {

// An empty value means the pair is picked with the event's day seed. A fixed seed is shared by all
// popups built on this base and holds until it is set to empty again.
std::optional<int>& FixedSeed() {
    static std::optional<int> seed;
    return seed;
}

}  // namespace

void PopupUI_ChooseEventBase::SetSeedForTests(std::optional<int> seed) {
    FixedSeed() = seed;
}

void PopupUI_ChooseEventBase::Start() {
    Wire();
}

// Called from both Start and Show, so the close button works whichever comes first; wired_ keeps
// the second call from connecting another click.
void PopupUI_ChooseEventBase::Wire() {
    if (wired_)
        return;
    wired_ = true;
    if (ButtonX)
        clickX_ = ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime());
}

void PopupUI_ChooseEventBase::Update() {
    StateContext.StateUpdate();
}

const OptionEventData* PopupUI_ChooseEventBase::OptionEventDataNow() const {
    return TableManager::OptionEventTable.GetData(DialogueID);
}

void PopupUI_ChooseEventBase::Show(const std::string& dialogueID, int mapID, int charID, bool isBigMapEvent,
                                   ResultCallBack callback) {
    Wire();
    CancelClosing();
    DialogueID = dialogueID;
    MapID = mapID;
    CharID = charID;
    HideCallBack = std::move(callback);
    isBigMap = isBigMapEvent;
    IsChoose = false;
    // The widgets are reset before the popup opens, so nothing of an earlier event shows while it
    // appears.
    SetDefault();
    PopupUIBase::Show();
    // The lookup fails only after the popup is open: it stays up with its default widgets, and
    // Enter is not called.
    if (OptionEventDataNow() == nullptr) {
        engine::Log::Error("PopupUI_ChooseEvent: no option event " + dialogueID);
        return;
    }
    Enter();
}

void PopupUI_ChooseEventBase::FillOptions(bool characterPopup,
                                          std::function<void(const ::ChooseEventRequireData&)> onChoose) {
    const OptionEventData* row = OptionEventDataNow();
    if (row == nullptr)
        return;
    const int seed = FixedSeed() ? *FixedSeed() : ChooseEventOptions::DaySeed(*row);
    const auto [op1, op2] = ChooseEventOptions::OptionIDSet(*row, isBigMap, characterPopup, seed);
    // An option number below 0 stands for an empty place. With the pair 2 and -1, row 0 is shown
    // with option 2 and row 1 stays hidden.
    const int options[] = {op1, op2};
    for (size_t index = 0; index < 2 && index < ElementChooseEventRequires.size(); ++index) {
        ElementChooseEventRequire* option = ElementChooseEventRequires[index].Get();
        if (option == nullptr)
            continue;
        option->GetGameObject().SetActive(false);
        // onChoose is copied, not moved, because the second row needs it too.
        option->SetData(
            ChooseEventOptions::RequireDataSet(*row, options[index], static_cast<int>(index), MapID, CharID),
            onChoose);
        option->GetGameObject().SetActive(options[index] >= 0);
    }
}

// Hides every row, not only the two that FillOptions uses. FillOptions brings the rows back, while
// ChooseBack returns through the popups' SetDefault.
void PopupUI_ChooseEventBase::HideOptions() {
    if (ChooseBack)
        ChooseBack->SetActive(false);
    for (engine::ObjRef<ElementChooseEventRequire>& option : ElementChooseEventRequires) {
        if (option)
            option->GetGameObject().SetActive(false);
    }
}

void PopupUI_ChooseEventBase::ShowAwardPanel(const ::ChooseEventRequireData& record,
                                             std::function<void()> shown) {
    ChooseEventRequireData = record;
    SoundManager::Instance().PlaySound(eSound::RewardGem);
    // Only these two ids are shown as text; any other id goes to the item frame with its count.
    // The frame and the text exclude each other, so each branch also switches the other's widgets
    // off.
    const bool itemFrame = record.AwardID != OptionEventTable::NotItemID_None &&
                           record.AwardID != OptionEventTable::NotItemID_CharacterStamina;
    if (ElementItemFrame1) {
        ElementItemFrame1->GetGameObject().SetActive(itemFrame);
        if (itemFrame)
            ElementItemFrame1->SetItem(record.AwardID);
    }
    if (TextItemCount) {
        TextItemCount->GetGameObject().SetActive(itemFrame);
        TextItemCount->SetText(std::to_string(record.AwardCount));
    }
    if (TextAward) {
        TextAward->GetGameObject().SetActive(!itemFrame);
        if (record.AwardID == OptionEventTable::NotItemID_CharacterStamina)
            TextAward->SetText(LocalizationManager::GetTranslation(LocalizationTable::UI, "StaminaValue",
                                                                   {std::to_string(record.AwardCount)}));
        else
            TextAward->SetText(LocalizationManager::GetTranslation(LocalizationTable::UI, "None"));
    }
    // Without an award group there is no fade, and shown runs before this method returns; callers
    // must be ready for that.
    if (!CanvasGroupAwardGroup) {
        if (shown)
            shown();
        return;
    }
    CanvasGroupAwardGroup->GetGameObject().SetActive(true);
    CanvasGroupAwardGroup->SetAlpha(0.0f);
    engine::ui::UiTweens::FadeTo(*CanvasGroupAwardGroup, 1.0f, PanelFadeSeconds)
        .OnComplete([shown = std::move(shown)] {
            if (shown)
                shown();
        });
}

void PopupUI_ChooseEventBase::ClickX() {
    // InContent lets the button act while the choice is waiting even if IsShow does not hold yet.
    if (!IsShow() && !InContent())
        return;
    if (IsClosing() || IsHide())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_ChooseEventBase::Hide() {
    // A second call during the same closing stops here, which keeps the callback to one run.
    if (!StartClosing())
        return;
    EnterIdle();
    // The callback runs from a local copy, so it may open this popup again and replace
    // HideCallBack without destroying the function being run.
    ResultCallBack callback = HideCallBack;
    if (callback)
        callback(IsChoose, DialogueID, ChooseEventRequireData);
    // The level-up check uses the island that is current when the lambda runs, not the MapID the
    // event was opened with.
    SongLib::ClearUnlockEvent(DialogueID, true,
                              [] { MapManager::CheckShowLevelUp(MapManager::NowMapID(), nullptr).Forget(); });
}

void PopupUI_ChooseEventBase::Closed() {
    FinishClosing();
}

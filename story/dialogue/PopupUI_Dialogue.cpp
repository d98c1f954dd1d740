/*
 * Runs a dialogue as a popup: Show loads the rows, resets the screen and starts the first state,
 * and SetState then swaps in one state object after another as the rows advance. The states share
 * NowIndex, the rows and the widgets held here, while Update drives the current state and resets
 * the count that stops endless row chains. Button clicks come in through ClickSkip and
 * ClickChoose. Closing has two halves: Hide starts it and reports the dialogue, and Closed drops
 * the state and runs the callback given to Show.
 */
#include "story/dialogue/PopupUI_Dialogue.h"

#include <memory>
#include <utility>

#include "core/pool/RoutineManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventSystem.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "story/dialogue/DialogueStates.h"
#include "story/dialogue/PointerRelease.h"
#include "story/scheduler/DialogueManagerBase.h"
#include "ui/station/UIStation.h"

namespace {

// Rows returns a reference even when the dialogue id was not found, so it needs a lasting empty
// list; every index is then out of range and the states read an empty row.
const std::vector<DialogueData>& NoRows() {
    static const std::vector<DialogueData> rows;
    return rows;
}

}  // namespace

void PopupUI_Dialogue::Start() {
    Wire();
}

// Reached from both Start and Show, whichever comes first. The flag keeps each button connected
// once; a second connection would handle every click twice.
void PopupUI_Dialogue::Wire() {
    if (wired_)
        return;
    wired_ = true;
    for (int k = 0; k < static_cast<int>(DialogueChooseDatas.size()); ++k) {
        if (engine::ui::Button* button = DialogueChooseDatas[static_cast<size_t>(k)].ButtonChoose.Get())
            clicks_.emplace_back(button->OnClick().Connect([this, k] { ClickChoose(k); }, Lifetime()));
    }
    if (ButtonSkip)
        clicks_.emplace_back(ButtonSkip->OnClick().Connect([this] { ClickSkip(); }, Lifetime()));
}

const std::vector<DialogueData>& PopupUI_Dialogue::Rows() const {
    return rows_ != nullptr ? *rows_ : NoRows();
}

ElementDialogueCharacter* PopupUI_Dialogue::Portrait(const std::string& slot) const {
    if (slot == "R")
        return ElementDialogueCharacter_R.Get();
    if (slot == "L")
        return ElementDialogueCharacter_L.Get();
    if (slot == "M")
        return ElementDialogueCharacter_M.Get();
    return nullptr;
}

ElementDialogue* PopupUI_Dialogue::Box(const std::string& slot) const {
    if (slot == "R")
        return ElementDialogueR.Get();
    if (slot == "L")
        return ElementDialogueL.Get();
    if (slot == "M")
        return ElementDialogueM.Get();
    return nullptr;
}

void PopupUI_Dialogue::Show(const std::string& dialogueID, bool isTest, bool isReview,
                            std::function<void()> hideCallBack) {
    Wire();
    engine::Log::Message("PopupUI_Dialogue: " + dialogueID + (isTest && !isReview ? " test" : "") +
                         (isReview ? " review" : ""));
    // A dialogue shown over a running one (or one closing) takes the popup over from row 0; the close
    // callback of the replaced run follows the new one's.
    std::function<void()> replaced = std::exchange(HideCallBack, nullptr);
    if (replaced) {
        // Replacements nest: if A is replaced by B and B by C, closing C runs the callbacks of C,
        // B and A in that order.
        hideCallBack = [next = std::move(hideCallBack), replaced = std::move(replaced)] {
            if (next)
                next();
            replaced();
        };
    }
    // The old state goes before the id, rows and index change, so its guarded callbacks cannot act
    // on the new dialogue.
    DialogueStateContext.SetState(nullptr);
    CancelClosing();
    reported_ = false;
    DialogueID = dialogueID;
    rows_ = TableManager::DialogueTable.GetData(dialogueID);
    rowsPassed_ = 0;
    if (rows_ == nullptr)
        engine::Log::Error("PopupUI_Dialogue: no dialogue " + dialogueID);
    HideCallBack = std::move(hideCallBack);
    NowIndex = 0;
    LastRunDialogue = DialogueLastRunDialogue{};
    IsTest = isTest;
    IsReview = isReview;
    PopupUIBase::Show();
    SetupDefaultScreen();
    // Comes last because the first state reads the row and draws on the screen prepared above.
    SetState(eDialogueState::SetData);
}

// Returns every widget to its blank look, as the previous run may have been replaced midway.
// Tweens on the shown image and the title banner are killed before their values are set, or a
// running one would overwrite them again.
void PopupUI_Dialogue::SetupDefaultScreen() {
    if (ImageBg1) {
        ImageBg1->SetSprite(nullptr);
        ImageBg1->SetColor(NotBgColor);
    }
    if (ImageBg2) {
        ImageBg2->SetSprite(nullptr);
        ImageBg2->SetColor(BgClearColor);
    }
    for (const char* slot : {"R", "L", "M"}) {
        if (ElementDialogueCharacter* portrait = Portrait(slot))
            portrait->Hide();
    }
    HideBoxes();
    HideChoices();
    if (ImageShow) {
        engine::Tweens::Kill(ImageShow.Get());
        ImageShow->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
    if (GlobalEffectRoot)
        GlobalEffectRoot->GetGameObject().SetActive(false);
    if (RectTransformStart) {
        engine::Tweens::Kill(RectTransformStart.Get());
        // Only the height is collapsed; the width keeps its current value.
        RectTransformStart->SetSizeDelta({RectTransformStart->SizeDelta().x, 0.0f});
    }
    if (TextStart)
        TextStart->SetText(std::string());
}

void PopupUI_Dialogue::HideBoxes() {
    if (NarrationGroup)
        NarrationGroup->SetActive(false);
    for (const char* slot : {"R", "L", "M"}) {
        if (ElementDialogue* box = Box(slot))
            box->GetGameObject().SetActive(false);
    }
}

void PopupUI_Dialogue::HideChoices() {
    for (DialogueChooseData& choice : DialogueChooseDatas) {
        if (choice.ButtonChoose)
            choice.ButtonChoose->GetGameObject().SetActive(false);
        // Clearing the callback as well means a click that still arrives finds nothing to choose.
        choice.ChooseCallBack = nullptr;
    }
}

// Makes a new object even when the kind stays the same, since a state's lifetime guards the
// callbacks of one row. None leaves the pointer null, which clears the current state.
void PopupUI_Dialogue::SetState(eDialogueState next) {
    std::shared_ptr<IState> made;
    switch (next) {
        case eDialogueState::SetData:
            made = std::make_shared<DialogueState_SetData>(*this);
            break;
        case eDialogueState::Title:
            made = std::make_shared<DialogueState_Title>(*this);
            break;
        case eDialogueState::RunAction:
            made = std::make_shared<DialogueState_RunAction>(*this);
            break;
        case eDialogueState::RunDialogue:
            made = std::make_shared<DialogueState_RunDialogue>(*this);
            break;
        case eDialogueState::RunSelection:
            made = std::make_shared<DialogueState_RunSelection>(*this);
            break;
        case eDialogueState::None:
            break;
    }
    DialogueStateContext.SetState(std::move(made));
}

// Allows as many steps between two Updates as the dialogue has rows. With 3 rows the fourth step
// returns false, since it must have come back to a row already visited.
bool PopupUI_Dialogue::PassRow() {
    return ++rowsPassed_ <= Rows().size();
}

void PopupUI_Dialogue::Update() {
    // Reset before the state runs, so steps taken in its update count towards the new frame. A
    // loop of rows that waits for a tap therefore never reaches the limit.
    rowsPassed_ = 0;
    DialogueStateContext.StateUpdate();
}

// Decides whether a release belongs to this dialogue. A click on an object outside the popup's
// hierarchy does not count, while a release that clicked nothing, or something within the popup,
// does.
bool PopupUI_Dialogue::TapOfItsOwn() const {
    if (!PrimaryPointerReleased())
        return false;
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr)
        return true;
    // Covers the same two sources as PrimaryPointerReleased, the mouse and finger 0.
    for (const int pointer : {engine::ui::PointerEventData::MousePointerId, 0}) {
        const engine::GameObject* clicked = events->ClickedThisFrame(pointer);
        if (clicked == nullptr)
            continue;
        const engine::GameObject* object = clicked;
        // Climbs the parents until it meets the popup's own object; running out of parents means
        // the click landed elsewhere.
        while (object != nullptr && object != &GetGameObject())
            object = object->Parent();
        if (object == nullptr)
            return false;
    }
    return true;
}

// Works only while a line is being shown, so titles, actions and selections cannot be skipped. It
// jumps to the first end row and goes through SetData, so the dialogue still ends by its end row;
// without such a row only the click sound plays.
void PopupUI_Dialogue::ClickSkip() {
    if (!IsShow() || State() != eDialogueState::RunDialogue)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    const std::vector<DialogueData>& rows = Rows();
    for (const DialogueData& row : rows) {
        if (row.Type == DialogueTable::Type_EndNode) {
            engine::Log::Message("PopupUI_Dialogue: " + DialogueID + " skipped at row " +
                                 std::to_string(NowIndex));
            HideBoxes();
            // Relies on a row's Index being its position in the list, because DialogueDataNow
            // looks rows up by position.
            NowIndex = row.Index;
            SetState(eDialogueState::SetData);
            return;
        }
    }
}

void PopupUI_Dialogue::ClickChoose(int button) {
    if (!IsShow() || button < 0 || button >= static_cast<int>(DialogueChooseDatas.size()))
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // Copied before the call, because choosing may lead to HideChoices, which clears the stored
    // callback while it is still running.
    std::function<void()> choose = DialogueChooseDatas[static_cast<size_t>(button)].ChooseCallBack;
    if (!choose)
        return;
    engine::Log::Message("PopupUI_Dialogue: " + DialogueID + " choice " + std::to_string(button + 1));
    choose();
}

// Fades the popup out without closing it: the state, the row and HideCallBack stay as they are.
void PopupUI_Dialogue::TempHide() {
    SetStatus(eUIStatus::Wait);
    if (engine::ui::CanvasGroup* group = CanvasGroupThis()) {
        engine::Tweens::Kill(group);
        engine::ui::UiTweens::FadeTo(*group, 0.0f, OpenCloseSeconds);
    }
}

void PopupUI_Dialogue::Hide() {
    if (IsClosing() || IsHide())
        return;
    // One run reports at most once, and a test or review run not at all. Show clears the flag for
    // the next run.
    const bool report = !IsReview && !IsTest && !reported_;
    reported_ = true;
    StartClosing();
    if (report)
        DialogueManagerBase::CheckDramaPoint(DialogueID);
}

void PopupUI_Dialogue::Closed() {
    DialogueStateContext.SetState(nullptr);
    FinishClosing();
    // The id and callback are taken out before anyone is notified, because a listener may call
    // Show, which overwrites both. With HideCallBack already empty, that Show does not chain this
    // callback a second time.
    const std::string closed = DialogueID;
    std::function<void()> callback = std::exchange(HideCallBack, nullptr);
    onClosed_.Invoke(closed);
    if (callback)
        callback();
}

// Takes the callback away before Hide, so the closing run ends without it and the chained dialogue
// runs it on its own close. The chained dialogue starts after the delay as an ordinary run,
// neither test nor review, so it is reported as well.
void PopupUI_Dialogue::CloseAndChain(std::string chainedID) {
    std::function<void()> handedOver = std::exchange(HideCallBack, nullptr);
    Hide();
    engine::RunOwned(Lifetime(), [this, chainedID, handedOver]() -> engine::Task<void> {
        co_await engine::Delay(ChainDelayMilliseconds);
        Show(chainedID, false, false, handedOver);
    }).Forget();
}

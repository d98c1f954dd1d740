/*
 * Gives the dialogue states their view of the current row and the shared steps for showing a line.
 * ShowLine splits the row's position into slot and size, then hands the text to Do_Pos for a
 * portrait with its speech box or to Do_Narration for the narration text. Both finish through
 * callbacks wrapped by Guard, which go quiet once the state's lifetime is over. GoNext moves the
 * popup's NowIndex on and asks for a new SetData state, or hides the popup when the rows cannot
 * continue.
 */
#include "story/dialogue/IDialogueState.h"

#include <utility>

#include "anim/UIAnimation.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/story/DialogueTable.h"
#include "engine/base/Log.h"
#include "story/StoryText.h"
#include "story/dialogue/PopupUI_Dialogue.h"

namespace {

// DialogueDataNow returns a reference, so the fallback row has to outlive the call; a static one
// does.
const DialogueData& EmptyRow() {
    static const DialogueData row;
    return row;
}

}  // namespace

IDialogueState::IDialogueState(PopupUI_Dialogue& owner) : IState(owner) {}

IDialogueState::~IDialogueState() = default;

PopupUI_Dialogue& IDialogueState::Popup() const {
    return StateObjectAs<PopupUI_Dialogue>();
}

const DialogueData& IDialogueState::DialogueDataNow() const {
    const std::vector<DialogueData>& rows = Popup().Rows();
    const int index = Popup().NowIndex;
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return EmptyRow();
    return rows[static_cast<size_t>(index)];
}

std::string IDialogueState::DialogueLocalTextNow() const {
    return LocalizationManager::GetTranslation(
        LocalizationTable::LocalDialogue, Popup().DialogueID + "_" + std::to_string(DialogueDataNow().Index));
}

std::vector<std::string> IDialogueState::DialogueLocalTextNowArray() const {
    return StoryText::Split(DialogueLocalTextNow(), PopupUI_Dialogue::DialogueSplitChar);
}

std::string IDialogueState::NameKey() const {
    const DialogueData& row = DialogueDataNow();
    return row.Parameter2.empty() ? row.Parameter1 : row.Parameter2;
}

// The second letter only marks the big size: "RB" gives slot "R" with size 2, "R" gives "R" with
// size 1, and an unlisted position gives an empty slot with size 0.
std::string IDialogueState::SlotOf(const std::string& pos, int& size) {
    size = 1;
    if (pos == DialogueTable::Pos_R || pos == DialogueTable::Pos_L || pos == DialogueTable::Pos_M)
        return pos;
    size = 2;
    if (pos == DialogueTable::Pos_RB || pos == DialogueTable::Pos_LB || pos == DialogueTable::Pos_MB)
        return pos.substr(0, 1);
    size = 0;
    return std::string();
}

// The result can be called even when the action is empty, which is why callers below may write
// Guard(end)() without testing `end` first.
IDialogueState::Action IDialogueState::Guard(Action action) const {
    engine::LifetimeRef alive = lifetime_.Ref();
    return [alive, action = std::move(action)] {
        if (alive && action)
            action();
    };
}

void IDialogueState::GoNext() {
    PopupUI_Dialogue& popup = Popup();
    const DialogueData& row = DialogueDataNow();
    if (row.Nextindex.empty()) {
        engine::Log::Warning("Dialogue " + popup.DialogueID + " row " + std::to_string(row.Index) +
                             " names no next row; the dialogue ends");
        popup.Hide();
        return;
    }
    // PassRow counts the steps taken since the popup's last Update; rows that lead to each other
    // without waiting for a frame would otherwise keep stepping without end.
    if (!popup.PassRow()) {
        engine::Log::Error("Dialogue " + popup.DialogueID + " row " + std::to_string(row.Index) +
                           " leads round in a circle of rows; the dialogue ends");
        popup.Hide();
        return;
    }
    popup.NowIndex = row.Nextindex.front();
    // Stays last, since it puts a new state in place of this one.
    popup.SetState(eDialogueState::SetData);
}

void IDialogueState::RunDialogue(ElementDialogue& box, const std::string& text, Action end, Action empty) {
    box.GetGameObject().SetActive(true);
    const DialogueData& row = DialogueDataNow();
    const bool same = Popup().LastRunDialogue.IsSameNamePos(row.Parameter1, row.Pos);
    box.SetData(text, NameKey(), same, Guard(std::move(end)), Guard(std::move(empty)));
}

void IDialogueState::Do_Pos(const std::string& slot, const std::string& text, int size, Action end,
                            Action empty) {
    PopupUI_Dialogue& popup = Popup();
    ElementDialogueCharacter* portrait = popup.Portrait(slot);
    ElementDialogue* box = popup.Box(slot);
    // A missing portrait or box still reports the end, so the row does not wait for a reveal that
    // cannot happen.
    if (portrait == nullptr || box == nullptr) {
        Guard(std::move(end))();
        return;
    }
    const DialogueData& row = DialogueDataNow();
    // This name key sends the portrait away instead of letting it speak. After the exit, a row
    // without Dialogue steps on by itself, while one with Dialogue leaves that to `end`; `text` is
    // not shown in either case.
    if (NameKey() == DialogueTable::Character_Hide) {
        const bool withoutLine = row.Dialogue.empty();
        portrait->HideAction(Guard([this, withoutLine, end] {
            if (withoutLine)
                GoNext();
            else if (end)
                end();
        }));
        return;
    }
    const std::string characterID = row.Parameter1;
    // Both flags must be read before SetData, which overwrites CharID; afterwards the character
    // would always look unchanged.
    const bool otherCharacter = characterID != portrait->CharID;
    const bool wasShown = portrait->IsShow();
    portrait->SetData(characterID, size);
    engine::ObjRef<ElementDialogue> speaker = box;
    auto speak = [this, speaker, text, end, empty] {
        if (ElementDialogue* b = speaker.Get())
            RunDialogue(*b, text, end, empty);
    };
    // A hidden portrait, or one changing from "A" to "B", makes its entrance first and speaks when
    // that completes. The same visible character speaks at once and is only tinted back to full
    // brightness.
    if (!wasShown || otherCharacter) {
        portrait->ShowAction(Guard(speak));
    } else {
        speak();
        portrait->DoTalk(true);
    }
    // Dims the two other slots; DoTalk ignores those that are not shown.
    for (const char* other : {"R", "L", "M"}) {
        if (slot != other) {
            if (ElementDialogueCharacter* silent = popup.Portrait(other))
                silent->DoTalk(false);
        }
    }
}

void IDialogueState::Do_Narration(const std::string& text, Action end) {
    PopupUI_Dialogue& popup = Popup();
    if (popup.NarrationGroup)
        popup.NarrationGroup->SetActive(true);
    if (!popup.TextNarration) {
        Guard(std::move(end))();
        return;
    }
    popup.TextNarration->SetText(text);
    // An empty text has nothing to reveal, so the end is reported within this call.
    if (text.empty()) {
        Guard(std::move(end))();
        return;
    }
    UIAnimation::TextProIn(*popup.TextNarration, ElementDialogue::RevealInterval(), 0, Guard(std::move(end)));
}

void IDialogueState::ShowLine(const std::string& text, Action end, Action empty) {
    const DialogueData& row = DialogueDataNow();
    int size = 0;
    const std::string slot = SlotOf(row.Pos, size);
    // Name key and position are taken before the dispatch because `end` can run inside it, and
    // NameKey reads whichever row NowIndex names at that moment.
    const std::string nameKey = NameKey();
    const std::string pos = row.Pos;
    if (slot.empty())
        Do_Narration(text, std::move(end));
    else
        Do_Pos(slot, text, size, std::move(end), std::move(empty));
    // At once, without waiting for any animation.
    Popup().LastRunDialogue = DialogueLastRunDialogue{nameKey, pos};
}

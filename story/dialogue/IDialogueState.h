#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/base/IState.h"
#include "data/tables/story/DialogueData.h"
#include "engine/base/Lifetime.h"
#include "story/dialogue/eDialogueState.h"

class PopupUI_Dialogue;
class ElementDialogue;

// The base of the dialogue runner's states: the current row, its line and pages, the slot
// procedures shared by lines and selections, and the step to the next row. A state is made anew for
// every row; its waits and callbacks stop with it, so late steps of an earlier row never act on a
// later one.
class IDialogueState : public IState {
public:
    using Action = std::function<void()>;

    explicit IDialogueState(PopupUI_Dialogue& owner);
    ~IDialogueState() override;

    virtual eDialogueState State() const = 0;
    void StateFixedStep() override {}

    PopupUI_Dialogue& Popup() const;
    // Row NowIndex of the running dialogue; an empty row when out of range.
    const DialogueData& DialogueDataNow() const;
    // The row's line of table LocalDialogue under "<dialogue id>_<row index>".
    std::string DialogueLocalTextNow() const;
    // The line cut into pages on "#" (empty pages kept).
    std::vector<std::string> DialogueLocalTextNowArray() const;
    // The row's name key: parameter2, or the character id when it is empty.
    std::string NameKey() const;

    // The slot procedure for "R", "L" or "M"; size 1 normal, 2 big.
    void Do_Pos(const std::string& slot, const std::string& text, int size, Action end, Action empty);
    void Do_Pos_R(const std::string& text, int size, Action end, Action empty) {
        Do_Pos("R", text, size, end, empty);
    }
    void Do_Pos_L(const std::string& text, int size, Action end, Action empty) {
        Do_Pos("L", text, size, end, empty);
    }
    void Do_Pos_M(const std::string& text, int size, Action end, Action empty) {
        Do_Pos("M", text, size, end, empty);
    }
    // The narration box with the text revealed; `end` once it has appeared (at once when empty).
    void Do_Narration(const std::string& text, Action end);
    // Slot and size of the row's pos: "R"/"L"/"M" size 1, "RB"/"LB"/"MB" size 2; empty for narration.
    static std::string SlotOf(const std::string& pos, int& size);
    // Dispatches the row's line to its slot or the narration, then remembers the speaker.
    void ShowLine(const std::string& text, Action end, Action empty);
    // The speaker's box given its text (fading in unless the same speaker spoke there last).
    void RunDialogue(ElementDialogue& box, const std::string& text, Action end, Action empty);

    // NowIndex = the first entry of nextindex, then SetData.
    void GoNext();
    // The action only while this state is current.
    Action Guard(Action action) const;
    engine::LifetimeRef Alive() const { return lifetime_.Ref(); }

protected:
    engine::Lifetime lifetime_;
};

#pragma once

// The phases of the dialogue runner: one state per row kind.
enum class eDialogueState {
    None = 0,
    SetData = 1,
    Title = 2,
    RunAction = 3,
    RunDialogue = 4,
    RunSelection = 5
};

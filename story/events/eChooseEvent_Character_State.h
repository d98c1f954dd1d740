#pragma once

// The phases of the option-event popup with a speaking character.
enum class eChooseEvent_Character_State {
    None = 0,
    Idle = 1,
    RunDialogue = 2,
    ShowContent = 3,
    AfterChoose = 4,
    ShowAward = 5
};

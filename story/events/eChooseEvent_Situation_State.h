#pragma once

// The phases of the option-event popup with a situation picture.
enum class eChooseEvent_Situation_State {
    None = 0,
    Idle = 1,
    ShowContent = 2,
    AfterChoose = 3,
    ShowAward = 4
};

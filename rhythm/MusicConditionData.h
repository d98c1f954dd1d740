#pragma once

// The condition of a song challenge: its kind and two values (what they mean depends on the kind).
struct MusicConditionData {
    int CondType = 0;
    int CondValue1 = 0;
    int CondValue2 = 0;
};

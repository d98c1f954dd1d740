#pragma once

// What one grant of character experience changed: the gained experience and the level, experience
// and five attributes before and after. A value; filled by the experience rules and by the merge's
// conversion of the server's value.
struct CharacterAddExpResult {
    int AddExp = 0;
    int Old_Level = 0;
    int Old_Exp = 0;
    int New_Level = 0;
    int New_Exp = 0;
    int Old_Stamina = 0;
    int Old_Strength = 0;
    int Old_Agile = 0;
    int Old_Collect = 0;
    int Old_Spirituality = 0;
    int New_Stamina = 0;
    int New_Strength = 0;
    int New_Agile = 0;
    int New_Collect = 0;
    int New_Spirituality = 0;

    bool operator==(const CharacterAddExpResult&) const = default;
};

#pragma once

// The two attribute requirements of a search point after the requirement-reducing effects, with the
// factor of each and the effect being applied.
struct EffectMathConditionData {
    int SeachPointID = 0;
    int Attribute1 = 0;
    int Attribute1_Value = 0;
    float Percent1 = 1.0f;
    int Attribute2 = 0;
    int Attribute2_Value = 0;
    float Percent2 = 1.0f;
    int WorkType = 0;
    int Effect = 0;
    int Value1 = 0;
    int Value2 = 0;
};

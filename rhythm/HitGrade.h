#pragma once

// The five judgement grades. The value is the grade's combo-grade value (the argument of
// MGSysteam::ComboSet); EffectIndex is the argument of the hit-effect request and of DelNote.
enum class HitGrade : int {
    Miss = 0,
    Good = 1,
    Great = 2,
    Perfect = 3,
    PerfectPlus = 4,
};

constexpr int ComboValue(HitGrade grade) {
    return static_cast<int>(grade);
}

// 3 Perfect+, 2 Perfect, 1 Great, 0 Good, -1 Miss (no effect).
constexpr int EffectIndex(HitGrade grade) {
    return static_cast<int>(grade) - 1;
}

// Grade of window index 0 (Perfect+) to 3 (Good).
constexpr HitGrade GradeOfWindow(int window) {
    return static_cast<HitGrade>(4 - window);
}

/*
 * Sorts a time offset, positive when late, into a judgement grade using the late and early tables
 * for the note's kind.
 */
#include "rhythm/HitWindows.h"

void HitWindows::Reset() {
    SetWord(WordDefaults);
    SetFall(FallDefaults);
}

bool HitWindows::InsideOuter(float checkTime, bool falling) const {
    return checkTime < Late(falling)[3] && checkTime > -Early(falling)[3];
}

std::optional<int> HitWindows::WindowOf(float checkTime, const Table& late, const Table& early) {
    for (size_t i = 0; i < late.size(); ++i) {
        // The first match wins, so the tables must widen from front to back. For a word note at
        // 0.08 the 0.06 window fails and 0.10 holds: index 1, Perfect.
        if (checkTime < late[i] && checkTime > -early[i])
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<HitGrade> HitWindows::TouchGrade(float checkTime, bool falling) const {
    const std::optional<int> window = WindowOf(checkTime, Late(falling), Early(falling));
    if (!window)
        return std::nullopt;
    return GradeOfWindow(*window);
}

HitGrade HitWindows::AutomaticGrade(float checkTime, bool falling) const {
    const Table& late = Late(falling);
    for (size_t i = 0; i < late.size(); ++i) {
        // Early bounds play no part, so a negative time gets Perfect+. With the default tables
        // 0.12 is Great for a word note and Good for a falling one.
        if (checkTime <= late[i])
            return GradeOfWindow(static_cast<int>(i));
    }
    return HitGrade::Miss;
}

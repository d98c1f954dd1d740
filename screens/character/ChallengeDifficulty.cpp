/*
 * Works out difficulty choices without any state, asking about single charts through callbacks.
 * ModeOf turns the stored setting into the mode that the other two take, and an unset callback
 * counts as a no for each chart.
 */
#include "screens/character/ChallengeDifficulty.h"

int ChallengeDifficulty::ModeOf(int diffMode) {
    if (diffMode < 1)
        return 0;
    if (diffMode < 10)
        return 1;
    if (diffMode < 20)
        return 2;
    return 3;
}

bool ChallengeDifficulty::SetEnabled(int mode, int condDiff, const Charts& charts) {
    // With condDiff 3 this asks about 4 and 5; with 5 nothing is left to ask and the answer is
    // false.
    auto harderOpen = [&] {
        for (int d = condDiff + 1; d <= 5; ++d)
            if (charts.open && charts.open(d))
                return true;
        return false;
    };
    switch (mode) {
        case 0:
        case 2:
            return harderOpen();
        case 3:
            for (int d = condDiff - 1; d >= 1; --d)
                if (charts.visible && charts.visible(d))
                    return true;
            return harderOpen();
        default:
            return false;
    }
}

// For mode 2, condDiff 3, selectDiff 4 and an unplayable chart 5, the search runs past 5 and
// returns 3. Mode 1 keeps selectDiff.
int ChallengeDifficulty::Next(int mode, int selectDiff, int condDiff, const Charts& charts) {
    if (mode != 0 && mode != 2 && mode != 3)
        return selectDiff;
    const int lowest = mode == 3 ? 1 : condDiff;
    int next = selectDiff + 1;
    while (next < 6) {
        if (next == lowest || (charts.playable && charts.playable(next)))
            return next;
        ++next;
    }
    return lowest;
}

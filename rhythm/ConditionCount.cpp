/*
 * Reduces a score to one number by adding up the grade counts that the condition's kind and
 * direction select.
 */
#include "rhythm/ConditionCount.h"

bool ConditionCount(const MusicConditionData& condition, MusicScore& score, bool atMost, float& count) {
    const int pp = score.Perfect_P, p = score.Perfect, gr = score.Great, go = score.Good, mi = score.Miss;
    int value = 0;
    switch (condition.CondValue2) {
        case 0:
            value = score.MaxCombo;
            break;
        case 1:
            value = atMost ? mi : score.NowNoteTotal();
            break;
        case 2:
            value = atMost ? go + mi : pp + p + gr + go;
            break;
        case 3:
            // The named grade counts in both directions: with 50 Perfect_P, 30 Perfect, 10 Great,
            // 5 Good and 2 Miss this gives 90, or 17 for "at most".
            value = atMost ? gr + go + mi : pp + p + gr;
            break;
        case 4:
            value = atMost ? p + gr + go + mi : pp + p;
            break;
        case 5:
            value = atMost ? score.NowNoteTotal() : pp;
            break;
        default:
            return false;
    }
    count = static_cast<float>(value);
    return true;
}

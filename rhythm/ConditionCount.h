#pragma once

#include "rhythm/MusicConditionData.h"
#include "rhythm/MusicScore.h"

// The count of a play that a music condition's CondValue2 names: 0 the highest combo, 1 the notes
// judged (missed, for an "at most" condition), 2 to 5 the hits of Good, Great, Perfect or Perfect+
// and above (the ones below, for "at most"). False for another kind, leaving `count` as it was.
bool ConditionCount(const MusicConditionData& condition, MusicScore& score, bool atMost, float& count);

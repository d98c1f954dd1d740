#pragma once

#include "engine/text/JsonField.h"

// The song challenge of a search point.
struct MusicChallengeData {
    int SongId = 0;
    int Rare = 1;
    int CondMode = 1;
    int DiffMode = 1;

    bool operator==(const MusicChallengeData&) const = default;

    BRIM_JSON_FIELDS(MusicChallengeData, SongId, Rare, CondMode, DiffMode)
};

#pragma once

#include "songs/SongRecordMap.h"

// The player missions' song counters over a song-record document, counted the same way on the device
// and on the server: every recorded chart counts, whether or not the catalogue shows it today (a
// record is a play the player made).
struct SongRecordCounters {
    // The highest rating the records reached.
    float HighestRating = 0.0f;
    // Recorded charts ranked S or above, with a full combo, with the full score.
    int RankS = 0;
    int FullCombo = 0;
    int FullPerfect = 0;

    static SongRecordCounters Of(const SongRecordMap& records, float highestRating);
    bool operator==(const SongRecordCounters&) const = default;
};

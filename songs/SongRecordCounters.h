#pragma once

#include "songs/SongRecordMap.h"

// The player missions' song counters over a song-record document, counted the same way on the device
// and on the server as the song statistics count them: over the charts the player is shown (songs of
// the catalogue that are open and unlocked, charts that exist and are playable), each with its stored
// result. A record of a chart the player is not shown does not count. The catalogue and its ownership
// rules must be set up (the player's profile the ownership reads is the live save).
struct SongRecordCounters {
    // The highest rating the records reached.
    float HighestRating = 0.0f;
    // Shown charts ranked S or above, with a full combo (or the full score), with the full score.
    int RankS = 0;
    int FullCombo = 0;
    int FullPerfect = 0;

    static SongRecordCounters Of(const SongRecordMap& records, float highestRating);
    bool operator==(const SongRecordCounters&) const = default;
};

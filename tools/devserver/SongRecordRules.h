#pragma once

#include <optional>
#include <string>

#include "net/wire/WireTypes.h"
#include "songs/SongLibRecord.h"
#include "songs/SongRecordCounters.h"

// The song-record documents the server keeps. An upload must unzip (within the document's size bound)
// and read as a whole record document under the bounds the game reads a server copy with; and every
// chart it raises over the kept copy must be one the player has open, with results a play of that chart
// can give (the Perfect+ count within the chart's notes, the score and the mark those counts allow), and
// the recent ratings it changes and the highest rating it raises ones the records can give. Anything
// else is refused and the kept copy stays. The server cannot judge a score: what lies within these
// bounds is taken.
class SongRecordRules {
public:
    // Results the server's rating arithmetic and the document's float text may differ by.
    static constexpr float RatingSlack = 0.001f;

    struct Upload {
        // Why the upload is refused, with its code (0 for one that does not read, PlayerFailCodes'
        // NotAllowed for results no play gives); nothing when it is taken.
        std::optional<std::string> refusal;
        int failCode = 0;
        // The length of the shortest chart the upload can tell of as played: the charts it raised, or,
        // when it raised none, every open chart it shows a result of; nothing when it shows none.
        std::optional<double> playedSeconds;
    };
    // The user's state must be live (its profile decides which charts are open).
    static Upload CheckUpload(const wire::NullableBytes& kept, const wire::NullableBytes& zipped);

    // The player rating the records give, as the device computes it: the sum of the 30 best chart
    // ratings (difficulties 1 to 3 of a song sharing one) and of the 10 best recent ratings, each recent
    // one at most the best chart rating, over 40. The document's own highest rating is not read.
    static float RatingOf(const SongLibRecord& record);

    // The player missions' song counters as the kept records give them (the device's own count is
    // never taken): the rating computed from them, and the charts the player is shown ranked S or
    // above, with a full combo and with the full score. The user's state must be live (its profile
    // decides which charts are shown).
    using SongCounters = SongRecordCounters;
    // Zero counters without kept records, or with records that do not read.
    static SongCounters CountersOf(const wire::NullableBytes& zipped);
    // The one place the server raises the song counters, as the device's result screen and lobby do:
    // when one is missing or below what the kept records count, all four are set to the count (a
    // counter never falls). True when one was. The user's state must be live.
    static bool RaiseCounters(const wire::NullableBytes& kept);
};

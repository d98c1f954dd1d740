#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "songs/SongRecordMap.h"

// The player's song-record document: kept under the preference "SongLibRecord" and exchanged with the
// game server, written as indented JSON with its members in this order.
struct SongLibRecord {
    // Song id to its stored results; once the catalogue is built, every catalogue song has an entry.
    SongRecordMap songRecordDatas;
    // Chart ratings of recent plays: at most 30, a ring once full.
    std::vector<float> NewRatingTop;
    // Plays that were appended to the recent list or overwrote its ring position; only grows.
    int NewRatingIndex = 0;
    // The highest player rating ever reached; only grows.
    float HighestRating = 0.0f;

    friend bool operator==(const SongLibRecord&, const SongLibRecord&) = default;
};

// How the document's text is written and read.
class SongLibRecordJson {
public:
    // Bounds of a document from outside (the store or the server).
    static constexpr size_t MaxTextBytes = size_t{8} * 1024 * 1024;
    static constexpr size_t MaxSongs = 10000;
    static constexpr size_t MaxDepth = 8;
    static constexpr size_t RecentCount = 30;
    static constexpr int MaxScore = 1000000;
    static constexpr int MaxPerfect = 1000000;
    static constexpr int MinPlayTag = -1;
    static constexpr int MaxPlayTag = 4;
    static constexpr float MaxRating = 20.0f;

    // The store's document is read leniently: a member that does not fit keeps its default (an array
    // of other than five entries is cut or filled with zeros, a value outside its range is brought
    // into it) and is reported. A server copy is refused whole at the first such member.
    enum class Mode { Lenient, Strict };
    enum class Status { Ok, Empty, Invalid };

    struct ReadResult {
        Status status = Status::Empty;
        SongLibRecord record;
        // Why the text was refused.
        std::string error;
        // What a lenient read had to change, as "member: reason".
        std::vector<std::string> problems;
        bool Ok() const { return status == Status::Ok; }
    };

    // Two spaces per level, one member or array element per line, floats that read back the same.
    static std::string Write(const SongLibRecord& record);
    // Empty for blank text and the literal null.
    static ReadResult Read(std::string_view text, Mode mode);
};

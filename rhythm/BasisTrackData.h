#pragma once

#include <string>
#include <vector>

// The kind of a lane; lane i of a chart lies at coordinate -100 + 20 i.
enum class TrackType : int {
    NoTip = 0,      // word notes without guide marker
    MainTrack = 1,  // word notes followed by the main guide marker
    Track = 2,      // word notes followed by guide markers 1 to 3
    FreeTrack = 3,  // word notes served by the free guide markers
    BigWord = 4,
    BgWord = 5,
    ShowTrack = 6,  // not played
    NoUse = 7,      // not played
    BPM = 8,
    Fall = 9,
    Speed = 10,
    CheckLine = 11,
    Camera = 12,
    BgWordB = 13,  // second layer of background words
};

// The chart header. Play reads the lanes and the tempo; the rest is authoring information.
struct BasisTrackData {
    using TrackType = ::TrackType;

    std::vector<TrackType> TrackTypeSetting;
    std::string SongName;
    std::string Compose;
    float Length = 0.0f;
    float BPM = 0.0f;
    int beatMax = 0;
    float GridOffset = 0.0f;
    int SaveMode = 0;
};

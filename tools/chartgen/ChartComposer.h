#pragma once

#include <string>
#include <vector>

#include "rhythm/BRIMTrackData.h"

namespace chartgen {

// The beat grid of one song of the generated music (Music/SongTempo.json).
struct SongTempo {
    int songId = 0;
    float bpm = 120.0f;
    int beatsPerBar = 4;
    int bars = 16;
    float firstBeatSeconds = 1.0f;
    float lengthSeconds = 0.0f;
};

struct SongWords {
    std::string name;
    // The lyric tokens of lists A and B, in the order the chart's words take them.
    std::vector<std::string> a;
    std::vector<std::string> b;
};

// Writes one chart of a song at a difficulty (1 to 5). Every note lies on the song's half-beat grid
// and ends before the music; the density grows with the difficulty, and every chart holds every lane
// kind and note kind of the game: word taps, EX, drag chains, arrows (0, 90 and 350 degrees among
// others), holds with ticks and big notes on the word lanes (guide-marker lanes with runs ended by
// isEndTip, free guides and unguided notes), the same kinds on four falling lanes, background words of
// both layers, show-note pictures, big words (text and a picture code), tempo, speed, camera and
// judgement-line rows.
class ChartComposer {
public:
    // The lanes of every sample chart (lane i at -100 + 20 i).
    static const std::vector<TrackType>& Lanes();
    static int LaneOf(TrackType kind, int index = 0);

    static BRIMTrackData Compose(const SongTempo& tempo, const SongWords& words, int difficulty);
};

}  // namespace chartgen

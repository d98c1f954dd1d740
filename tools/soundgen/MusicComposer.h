#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// A tune on a fixed beat grid: `bars` bars of `beatsPerBar` beats at `bpm`, the first beat at
// `firstBeatSeconds`.
struct MusicPlan {
    std::string name;
    int songId = 0;  // 0 for the menu and story themes
    double bpm = 120.0;
    int beatsPerBar = 4;
    int bars = 8;
    double firstBeatSeconds = 0.0;
    int rootNote = 60;  // MIDI
    bool minor = false;
    int previewFromBar = 0;
    int previewBars = 0;
    bool drums = true;

    double BeatSeconds() const { return 60.0 / bpm; }
    double LengthSeconds() const { return firstBeatSeconds + bars * beatsPerBar * BeatSeconds(); }
};

// Original tunes for the game's music: a chord progression with bass, a seeded melody on the
// half-beats and a simple drum pattern, so every onset lies on the beat grid.
class MusicComposer {
public:
    static const std::vector<MusicPlan>& Themes();
    static const std::vector<MusicPlan>& Songs();

    // The whole tune.
    static Synth Compose(const MusicPlan& plan, int sampleRate);
    // The preview: bars previewFromBar .. previewFromBar + previewBars, starting on a beat.
    static Synth ComposePreview(const MusicPlan& plan, int sampleRate);

    // The beat grid of every song as JSON, for the charts.
    static std::string SongTempoJson();

private:
    static void Render(const MusicPlan& plan, Synth& synth, int fromBar, int barCount, double offsetSeconds);
};

}  // namespace soundgen

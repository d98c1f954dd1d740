/*
 * Holds the table of tunes and renders them into a Synth, bar by bar. Compose and ComposePreview
 * size the buffer, let Render mix in chords, bass, drums and melody, then set the level and fade
 * the edges. ScaleNote turns scale degrees into MIDI notes, so one progression serves any root.
 * SongTempoJson reads the same song table, which keeps the published beat grid in line with the
 * audio.
 */
#include "tools/soundgen/MusicComposer.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace soundgen {

namespace {

// Semitones above the root for the seven degrees of the scale.
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
// Scale degrees of the chord roots, one per bar: I V vi IV (or i VII VI VII in minor).
constexpr std::array<int, 4> kProgressionMajor = {0, 4, 5, 3};
constexpr std::array<int, 4> kProgressionMinor = {0, 6, 5, 6};

// Accepts degrees outside 0..6 by moving whole octaves. In major on root 60, degree 9 is octave 1,
// step 2, so 60 + 12 + 4 = 76; degree -1 is octave -1, step 6, so 60 - 12 + 11 = 59. The negative
// branch rounds down, since plain integer division would round towards zero and leave a negative
// index.
int ScaleNote(const MusicPlan& plan, int degree) {
    const auto& scale = plan.minor ? kMinor : kMajor;
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    const int step = degree - octave * 7;
    return plan.rootNote + 12 * octave + scale[static_cast<size_t>(step)];
}

// A linear congruential step that is the same on every platform. It returns 0..32767 from the
// upper bits, as the low bits of such a generator repeat quickly.
uint32_t NextRandom(uint32_t& state) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7fffu;
}

}  // namespace

const std::vector<MusicPlan>& MusicComposer::Themes() {
    static const std::vector<MusicPlan> themes = {
        {"BGM_Title", 0, 100, 4, 8, 0.0, 62, false, 0, 0, true},
        {"BGM_Main", 0, 112, 4, 8, 0.0, 60, false, 0, 0, true},
        {"BGM_Result", 0, 92, 4, 4, 0.0, 65, false, 0, 0, true},
        {"BGM_Tutorial", 0, 120, 4, 4, 0.0, 67, false, 0, 0, true},
        {"BGM_Story00", 0, 72, 4, 4, 0.0, 57, true, 0, 0, false},
    };
    return themes;
}

const std::vector<MusicPlan>& MusicComposer::Songs() {
    static const std::vector<MusicPlan> songs = {
        {"Music_001", 1, 120, 4, 16, 1.0, 60, false, 4, 4, true},
        {"Music_002", 2, 96, 4, 12, 1.0, 57, true, 4, 4, true},
        {"Music_003", 3, 140, 4, 20, 1.0, 64, false, 8, 4, true},
        {"Music_004", 4, 108, 4, 16, 1.0, 62, true, 4, 4, true},
        {"Music_005", 5, 128, 4, 16, 1.0, 65, false, 8, 4, true},
        {"Music_006", 6, 150, 4, 20, 1.0, 59, true, 8, 5, true},
    };
    return songs;
}

Synth MusicComposer::Compose(const MusicPlan& plan, int sampleRate) {
    // For Music_001 a beat lasts 0.5 s, so 16 bars of 4 beats plus the 1 s lead-in make 33 s.
    Synth synth(sampleRate, plan.LengthSeconds());
    Render(plan, synth, 0, plan.bars, plan.firstBeatSeconds);
    synth.Normalize(0.7f);
    synth.FadeEdges(0.004);
    return synth;
}

// Leaves out the lead-in, so the first bar starts at 0. The level is set from these bars alone and
// may differ from the full tune's. A plan with previewBars 0 gives an empty synth.
Synth MusicComposer::ComposePreview(const MusicPlan& plan, int sampleRate) {
    const double seconds = plan.previewBars * plan.beatsPerBar * plan.BeatSeconds();
    Synth synth(sampleRate, seconds);
    Render(plan, synth, plan.previewFromBar, plan.previewBars, 0.0);
    synth.Normalize(0.7f);
    synth.FadeEdges(0.05);
    return synth;
}

void MusicComposer::Render(const MusicPlan& plan, Synth& synth, int fromBar, int barCount,
                           double offsetSeconds) {
    const double beat = plan.BeatSeconds();
    const auto& progression = plan.minor ? kProgressionMinor : kProgressionMajor;
    for (int bar = fromBar; bar < fromBar + barCount; ++bar) {
        // The melody of a bar depends only on the song and the bar, so a preview equals its bars.
        uint32_t random = static_cast<uint32_t>(plan.songId * 7919 + plan.rootNote * 131 + bar * 31 + 1);
        const double barStart = offsetSeconds + (bar - fromBar) * plan.beatsPerBar * beat;
        // Uses the bar's number in the whole tune, so a preview that starts mid-progression still
        // gets the right chord.
        const int chordDegree = progression[static_cast<size_t>(bar % 4)];
        // Every other scale degree makes a triad: degree 4 in major on root 60 gives degrees 4, 6
        // and 8, the notes 67, 71 and 74.
        for (int tone : {0, 2, 4})
            synth.AddTone(barStart, plan.beatsPerBar * beat,
                          NoteFrequency(ScaleNote(plan, chordDegree + tone)), 0.06f, Wave::Triangle, 0.05,
                          0.2);
        for (int b = 0; b < plan.beatsPerBar; ++b) {
            const double at = barStart + b * beat;
            // The bass plays the chord root two octaves down on every second beat; its 0.9 length
            // leaves a gap before the next beat.
            if (b % 2 == 0)
                synth.AddTone(at, beat * 0.9, NoteFrequency(ScaleNote(plan, chordDegree) - 24), 0.3f,
                              Wave::Saw, 0.005, 0.1);
            if (plan.drums) {
                synth.AddKick(at, 0.7f);
                if (b % 2 == 1)
                    synth.AddNoise(at, 0.12, 0.25f);
                synth.AddNoise(at + beat / 2, 0.04, 0.1f);
            }
            for (int half = 0; half < 2; ++half) {
                // About one half-beat in four is silent. A rest uses one random number and a note
                // two, so adding or removing a draw changes the rest of the bar's melody.
                if (NextRandom(random) % 4 == 0)
                    continue;  // a rest
                // Picks one of five neighbouring degrees, starting an octave above the chord root.
                const int degree = chordDegree + static_cast<int>(NextRandom(random) % 5) + 7;
                synth.AddTone(at + half * beat / 2, beat / 2 * 0.9, NoteFrequency(ScaleNote(plan, degree)),
                              0.2f, Wave::Square, 0.005, 0.06);
            }
        }
    }
}

std::string MusicComposer::SongTempoJson() {
    std::string json = "{\n  \"songs\": [\n";
    const auto& songs = Songs();
    for (size_t i = 0; i < songs.size(); ++i) {
        const MusicPlan& s = songs[i];
        std::array<char, 512> line{};
        // snprintf cuts a line that doesn't fit instead of running past the buffer. The last song
        // gets no comma, as JSON forbids a trailing one.
        std::snprintf(line.data(), line.size(),
                      "    {\"songId\": %d, \"clip\": \"%s.ogg\", \"preview\": \"MusicPreview_%03d.mp3\", "
                      "\"bpm\": %.1f, \"beatsPerBar\": %d, \"bars\": %d, \"firstBeatSeconds\": %.3f, "
                      "\"lengthSeconds\": %.3f, \"previewFromBar\": %d, \"previewBars\": %d}%s\n",
                      s.songId, s.name.c_str(), s.songId, s.bpm, s.beatsPerBar, s.bars, s.firstBeatSeconds,
                      s.LengthSeconds(), s.previewFromBar, s.previewBars, i + 1 < songs.size() ? "," : "");
        json += line.data();
    }
    json += "  ]\n}\n";
    return json;
}

}  // namespace soundgen

// Converting a MIDI event listing: read, timed (beat times at the base tempo, or real times through the
// tempo events), written as converted MIDI chart text and read back into chart sections. The listing has
// `lines` lines: a tempo track of 16 tempo changes and note tracks of 1,000 on and off events each.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "tools/dev/chart/MidiSong_Original.h"
#include "tools/dev/chart/MidiTrack.h"

namespace {

std::string Listing(int lines) {
    std::string text = "BPM 120|Division:480|Beat:4,9,3|Bench|Brim\nTrack 1\nTime | Event | Ch | Value\n";
    int written = 3;
    for (int i = 0; i < 16; ++i, ++written)
        text += std::to_string(1 + i * 8) + ":1:0 | Tempo | - | Tempo=" + std::to_string(400000 + i * 10000) +
                "\n";
    static const char* pitches[] = {"C 3", "D#4", "F#2", "A 5", "B 1", "G#3"};
    int track = 1;
    while (written < lines) {
        text += "Track " + std::to_string(++track) + "\nTime | Event | Ch | Value\n";
        written += 2;
        for (int event = 0; event < 1000 && written < lines; ++event, ++written) {
            const int beat = event / 2;
            const std::string position = std::to_string(1 + beat / 4) + ":" + std::to_string(1 + beat % 4) +
                                         ":" + std::to_string(event % 2 * 240);
            text += position + (event % 2 == 0 ? " | On Note | 1 | Pitch:" : " | Off Note | 1 | Pitch:") +
                    pitches[(event / 2 + track) % 6] + "\n";
        }
    }
    return text;
}

void ConvertListing(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const bool realtime = state.range(1) != 0;
    const std::string listing = Listing(static_cast<int>(state.range(0)));
    size_t sections = 0;
    for (auto _ : state) {
        ChartRead<MidiSong_Original> song = MidiSong_Original::CreationMidiSong(listing);
        if (!song) {
            state.SkipWithError(song.error.c_str());
            return;
        }
        if (realtime)
            song->TimeReset_Realtime();
        else
            song->TimeReset_MultipleBeat();
        const MidiTrack::Read read = MidiTrack::LoadMidiTracks(song->DataToString());
        if (!read) {
            state.SkipWithError(read.error.c_str());
            return;
        }
        sections = read->size();
        benchmark::DoNotOptimize(sections);
    }
    state.counters["sections"] = static_cast<double>(sections);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(ConvertListing)
    ->ArgNames({"lines", "realtime"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond);

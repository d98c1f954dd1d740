// libFuzzer target for the MIDI event listing reader: any text reads into a song or is refused with a
// reason; a song read is timed both ways, and its converted text reads back through the converted-chart
// reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "tools/dev/chart/MidiSong_Original.h"
#include "tools/dev/chart/MidiTrack.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ChartRead<MidiSong_Original> song = MidiSong_Original::CreationMidiSong(text);
    if (!song) {
        if (song.error.empty())
            std::abort();
        return 0;
    }
    MidiSong_Original realtime = *song;
    realtime.TimeReset_Realtime();
    song->TimeReset_MultipleBeat();
    for (const MidiSong_Original* timed : {&*song, &realtime}) {
        const std::string converted = timed->DataToString();
        if (!MidiTrack::LoadMidiTracks(converted))
            std::abort();
    }
    return 0;
}

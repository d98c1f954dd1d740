// libFuzzer target for the MIDI-note chart text readers (the full form and dialects 2 and 3): any text
// reads into sections or is refused with a reason, never in part.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "tools/dev/chart/MidiTrack.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (auto reader : {&MidiTrack::NoteTextToMidiTracks, &MidiTrack::NoteTextToMidiTracks2,
                        &MidiTrack::NoteTextToMidiTracks3}) {
        const MidiTrack::Read read = reader(text);
        if (!read && read.error.empty())
            std::abort();
    }
    return 0;
}

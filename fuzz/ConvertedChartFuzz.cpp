// libFuzzer target for the converted MIDI chart reader: any text reads into a tempo section and note
// sections, or is refused with a reason, never in part.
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
    const MidiTrack::Read read = MidiTrack::LoadMidiTracks(text);
    if (!read && read.error.empty())
        std::abort();
    return 0;
}

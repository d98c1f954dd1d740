// libFuzzer target for the older chart text readers: any text reads into sections or is refused with a
// reason, whole: as older sections and as MIDI-note sections.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "tools/dev/chart/BasisTrack.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const BasisTrack::Read older = BasisTrack::NoteTextToBasisTrack(text);
    if (!older && older.error.empty())
        std::abort();
    const MidiTrack::Read rows = BasisTrack::NoteTextToMidiTracks(text);
    if (!rows && rows.error.empty())
        std::abort();
    if (older && rows && older->size() != rows->size())
        std::abort();
    return 0;
}

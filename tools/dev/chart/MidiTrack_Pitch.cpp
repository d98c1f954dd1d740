/*
 * Maps pitch names to sound ids and back. Ids 0 to 2 and 87 are spelled out as special cases;
 * those between count semitones from "C 0" at 3 through one shared name table, so its order fixes
 * the numbering in both directions.
 */
#include <array>
#include <string>

#include "tools/dev/chart/ChartText.h"
#include "tools/dev/chart/MidiTrack.h"

namespace {

// Natural notes are padded with a space so that each name is two characters, the length PitchToId
// cuts off to compare.
constexpr std::array<std::string_view, 12> NoteNames{"C ", "C#", "D ", "D#", "E ", "F ",
                                                     "F#", "G ", "G#", "A ", "A#", "B "};
constexpr int LowestNamed = 3;
constexpr int HighestKey = 87;

std::string Named(int SEId, bool fileName) {
    switch (SEId) {
        case 0:
            return "A -1";
        case 1:
            return fileName ? "A__-1" : "A#-1";
        case 2:
            return "B -1";
        case HighestKey:
            return "C 7";
        default:
            break;
    }
    // Ids outside 0 to 87 give an empty string.
    if (SEId < LowestNamed || SEId > HighestKey)
        return {};
    // Id 39 gives key 36, so name 0 and octave 3: "C 3". Id 40 gives "C#3", or "C# 3" as a file
    // name.
    const int key = SEId - LowestNamed;
    std::string name(NoteNames[static_cast<size_t>(key % 12)]);
    if (fileName && name[1] == '#')
        name += ' ';
    return name + std::to_string(key / 12);
}

}  // namespace

std::optional<int> MidiTrack::PitchToId(std::string_view Pitch) {
    // substr(2) throws on a shorter string, so this test must come first.
    if (Pitch.size() < 2)
        return std::nullopt;
    const std::optional<int> octave = ChartText::ParseInt(Pitch.substr(2));
    if (!octave)
        return std::nullopt;
    if (Pitch == "A -1")
        return 0;
    if (Pitch == "A#-1")
        return 1;
    if (Pitch == "B -1")
        return 2;
    if (*octave < 0 || *octave > 6)
        return Pitch == "C 7" ? HighestKey : 0;
    const std::string_view name = Pitch.substr(0, 2);
    for (size_t i = 0; i < NoteNames.size(); ++i)
        if (NoteNames[i] == name)
            return 12 * *octave + LowestNamed + static_cast<int>(i);
    return 12 * *octave + 2;
}

std::string MidiTrack::SEIdToString(int SEId) {
    return Named(SEId, false);
}

std::string MidiTrack::SEIdToFileName(int SEId) {
    return Named(SEId, true);
}

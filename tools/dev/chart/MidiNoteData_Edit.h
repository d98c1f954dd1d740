#pragma once

#include <vector>

#include "rhythm/Vector3Int.h"

struct PlacedNote;

// One row of the MIDI-note chart text: the older row widened with its sound ids and times, and the
// bar, beat and tick of the notation (set by the converted-MIDI reader only).
struct MidiNoteData_Edit {
    int bar = 0;
    int beat = 0;
    int division = 0;
    float time = 0.0f;
    std::vector<int> SEID;
    std::vector<float> SETime;
    float Pos = 0.0f;
    int Type = 1;
    Vector3Int SPValue{};
    float NoteValue = 0.0f;

    MidiNoteData_Edit() = default;
    // The row of a placed note: type and value by its type, its sound ids and times; bar, beat, tick
    // and the special value stay 0.
    explicit MidiNoteData_Edit(const PlacedNote& note);

    bool operator==(const MidiNoteData_Edit&) const = default;
};

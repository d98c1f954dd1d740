#pragma once

// Kinds shared by the chart rows, the notes and the judgement (stored as 32-bit integers).

// The note kind of a row (`Type`) and of a note template.
enum class NoteType : int {
    DragNote = 0,
    Normal = 1,
    Double = 2,  // shown as EX
    ArrowNote = 3,
    HoldNote = 4,
    BigNote = 5,
    ShowNote1 = 11,
    ShowNote2 = 12,
};

// The type as the chart texts write it: 0 to 5, 11 and 12 unchanged, every other type 1.
constexpr int NoteTypeOutFormat(NoteType type) {
    const int kind = static_cast<int>(type);
    if ((kind >= 0 && kind <= 5) || kind == 11 || kind == 12)
        return kind;
    return 1;
}

// Life of a judged note.
enum class NoteStatus : int {
    Normal = 0,      // alive, judged by touch and by time
    Death = 1,       // judged; its end sequence runs or ran
    Ready = 2,       // never spawned
    DelayDeath = 3,  // touched, waiting for the rest of its judgement (a flick, a drag's exact time)
};

// How a note moves, which also chooses its judgement windows.
enum class NoteMoveType : int {
    Down = 0,      // down-moving note of the older chart mode
    EditDown = 1,  // the same in the chart test scene
    WordNote = 2,
    FallNote = 3,
};

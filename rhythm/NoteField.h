#pragma once

#include <cstddef>
#include <vector>

class BasisNote;
class BackgroundWord;

// The notes on screen of one play, in the order they came on: the word notes, the falling notes and
// the background words. The stage owns it and appends what it spawns; the frame's update steps
// them and drops the ended ones; the touch area searches them. The notes belong to their pools and
// must stay alive while listed. The lists keep their storage, so a play adds no allocation.
class NoteField {
public:
    static constexpr size_t Capacity = 256;

    NoteField();

    std::vector<BasisNote*> ActiveNoteList;
    std::vector<BasisNote*> ActiveFallNoteList;
    std::vector<BackgroundWord*> ActiveBgNoteList;

    // Word, falling, then background: a note whose status is Death leaves its list, every other one
    // gets its frame step.
    void NoteUpdate();
    // Takes every word and falling note off the screen at once (DelNote -2) and empties both lists;
    // the background words stay.
    void ClearActiveNote();
    // The three lists emptied without touching the notes.
    void Clear();
    void RemoveBgNote(BackgroundWord& word);
    bool AnyNoteOnScreen() const { return !ActiveNoteList.empty() || !ActiveFallNoteList.empty(); }
};

/*
 * Steps and prunes three lists of borrowed note pointers. NoteUpdate drives the frame, while the
 * clearing methods differ in whether they also end the notes; none of them deletes a note.
 */
#include "rhythm/NoteField.h"

#include <algorithm>

#include "rhythm/BackgroundWord.h"
#include "rhythm/BasisNote.h"

NoteField::NoteField() {
    ActiveNoteList.reserve(Capacity);
    ActiveFallNoteList.reserve(Capacity);
    ActiveBgNoteList.reserve(Capacity);
}

void NoteField::NoteUpdate() {
    auto walk = [](auto& list) {
        // The index stays put after an erase because the next note slides into the gap: removing B
        // from A, B, C at index 1 leaves C there to be stepped. A note that dies in its own step
        // stays listed until the next call.
        for (size_t i = 0; i < list.size();) {
            auto* note = list[i];
            if (note->MyStatus == std::remove_pointer_t<decltype(note)>::Status::Death) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            note->NoteUpdate();
            ++i;
        }
    };
    walk(ActiveNoteList);
    walk(ActiveFallNoteList);
    walk(ActiveBgNoteList);
}

void NoteField::ClearActiveNote() {
    for (size_t i = 0; i < ActiveNoteList.size(); ++i)
        ActiveNoteList[i]->DelNote(-2);
    for (size_t i = 0; i < ActiveFallNoteList.size(); ++i)
        ActiveFallNoteList[i]->DelNote(-2);
    ActiveNoteList.clear();
    ActiveFallNoteList.clear();
}

void NoteField::Clear() {
    ActiveNoteList.clear();
    ActiveFallNoteList.clear();
    ActiveBgNoteList.clear();
}

void NoteField::RemoveBgNote(BackgroundWord& word) {
    auto found = std::find(ActiveBgNoteList.begin(), ActiveBgNoteList.end(), &word);
    if (found != ActiveBgNoteList.end())
        ActiveBgNoteList.erase(found);
}

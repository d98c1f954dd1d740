/*
 * Holds the chosen song in one process-wide Selection that every getter and setter reaches through
 * State(). Values are stored unchecked, so callers must pass ones their readers accept.
 */
#include "core/sound/SelectedSong.h"

#include "engine/base/FrameHooks.h"

namespace {

struct Selection {
    int songId = SelectedSong::DefaultSongID;
    int difficulty = SelectedSong::DefaultDifficulty;
    int sortingId = 0;
    int mode = SelectedSong::DefaultMode;
};

Selection& State() {
    static Selection state;
    // Registered on the first access and only once; the hook puts back song 6, difficulty 2,
    // sorting place 0 and mode 1.
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { state = Selection{}; });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

}  // namespace

int SelectedSong::SongID() {
    return State().songId;
}

void SelectedSong::SetSongID(int songId) {
    State().songId = songId;
}

int SelectedSong::Difficulty() {
    return State().difficulty;
}

void SelectedSong::SetDifficulty(int difficulty) {
    State().difficulty = difficulty;
}

int SelectedSong::SortingID() {
    return State().sortingId;
}

void SelectedSong::SetSortingID(int position) {
    State().sortingId = position;
}

int SelectedSong::Mode() {
    return State().mode;
}

void SelectedSong::SetMode(int mode) {
    State().mode = mode;
}

#pragma once

// The song the player has chosen: its id, difficulty and place in the sorted list of that difficulty,
// and the reason of the play (the rhythm game's play mode, by its number). The song screens and the
// island rules write it before a play; the game scene reads it when the play starts and the result
// screen after it ends; the music player reads the song id each time it loads the full song or the
// preview of the selected song. Main thread only; it starts over with each run of the engine.
class SelectedSong {
public:
    static constexpr int DefaultSongID = 6;
    static constexpr int DefaultDifficulty = 2;
    // The rhythm game's "time push" mode: a play that shortens a running work.
    static constexpr int DefaultMode = 1;

    static int SongID();
    static void SetSongID(int songId);
    static int Difficulty();
    static void SetDifficulty(int difficulty);
    static int SortingID();
    static void SetSortingID(int position);
    static int Mode();
    static void SetMode(int mode);
};

#pragma once

#include <functional>

// The song the rhythm game has selected (its MGSysteam.SongID), which the music player reads each
// time it loads the full song or the preview of the selected song. The rhythm game installs its own
// provider at start-up; until then a local value answers (6, the game's default song).
class SelectedSong {
public:
    using Provider = std::function<int()>;
    static constexpr int DefaultSongID = 6;

    static int SongID();
    // Null goes back to the local value.
    static void SetProvider(Provider provider);
    // Sets the local value (used while no provider is installed).
    static void SetLocalSongID(int songId);
};

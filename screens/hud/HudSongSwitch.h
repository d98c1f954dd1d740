#pragma once

#include "engine/tasks/Task.h"

class MainUIBase;

// The island's way to the songs from a heads-up screen: once the song-select screen exists and is
// hidden, and `from` is still shown, the click sound, the heads-up screens hidden and the song scene.
// The save is not written.
class HudSongSwitch {
public:
    static constexpr const char* SongSelectScreen = "MainUI_ChooseMusic";
    static engine::Task<void> Run(const MainUIBase& from);
};

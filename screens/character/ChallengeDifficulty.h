#pragma once

#include <functional>

// The difficulty rules of the music-challenge song picker. Modes: 0 from the player's rating, 1 fixed,
// 2 a minimum, 3 free. A chart is open (it exists and may be played), visible or playable as the song
// catalogue says; difficulties run from 1 to 5.
class ChallengeDifficulty {
public:
    struct Charts {
        std::function<bool(int)> open;
        std::function<bool(int)> visible;
        std::function<bool(int)> playable;
    };

    // The mode of a stored challenge setting: below 1 the rating's, 1..9 fixed, 10..19 a minimum,
    // from 20 free.
    static int ModeOf(int diffMode);
    // Whether the set-difficulty control shows: never in mode 1; in 0 and 2 when a harder chart is
    // open; in 3 when a lower chart is visible or a harder one open.
    static bool SetEnabled(int mode, int condDiff, const Charts& charts);
    // The next difficulty of the control: one up, skipping charts that cannot be played, wrapping
    // past 5 to the lowest (condDiff in modes 0 and 2, 1 in mode 3), which is taken without a test.
    static int Next(int mode, int selectDiff, int condDiff, const Charts& charts);
};

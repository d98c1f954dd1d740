#pragma once

// The play and finish controls of the mission-progress popup by layout mode (0 time push, 1 game
// tasks) and work state (1 completed, -1 running, 0 while the progress animation runs).
struct ProgressControls {
    bool PlayShown = false;
    bool PlayEnabled = false;
    float PlayAlpha = 1.0f;
    bool FinishShown = false;

    // Nothing for any other mode or argument.
    static bool For(int mode, int argument, ProgressControls& controls);
};

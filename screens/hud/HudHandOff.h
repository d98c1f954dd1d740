#pragma once

#include <functional>

#include "engine/tasks/Task.h"

// The hand-off of the island's heads-up screens to a full screen (profile, settings, shop, player
// missions): the loading popup shown, the island's taps stopped, 400 ms, the island's scene fade-out
// (TempHideEvent), the target opened with the hand-back halves, the loading popup hidden. The target
// calls closeBefore as its closing starts (the loading popup shows) and closeAfter once it has hidden
// (the scene fade-in, the loading popup hidden, the island's taps back).
class HudHandOff {
public:
    using Action = std::function<void()>;
    // Opens the target with (closeBefore, closeAfter).
    using OpenTarget = std::function<void(Action closeBefore, Action closeAfter)>;

    static constexpr int WaitMilliseconds = 400;

    struct Hooks {
        // The island's scene fade-out and fade-in (set by the island controller).
        Action TempHideEvent;
        Action ShowResumeEvent;
    };

    // From the loading popup on (the caller plays the click sound).
    static engine::Task<void> Run(const Hooks& hooks, OpenTarget open);
    // The two halves handed to the target.
    static void TempMainUI_CloseBefore();
    static void TempMainUI_CloseAfter(const Hooks& hooks);
};

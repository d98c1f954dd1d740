#pragma once

// The state of the place or work a line is about.
enum class eWorkDialogueState {
    Upgrade = 0,
    Idle = 1,
    Work = 2,
};

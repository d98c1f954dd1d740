#pragma once

// The dialogue slot of the game-API set, as far as the main progress needs it.
class IDialogueManager {
public:
    virtual ~IDialogueManager() = default;
    // Fire and forget: sets the player's main progress (locally in the save, or through the server).
    virtual void SetMainProgress(int targetProgress, bool isRepeatApi) = 0;
};

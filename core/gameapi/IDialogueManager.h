#pragma once

#include "core/gameapi/IPendingGameApiSlot.h"

// The dialogue slot of the game-API set (slot 16): story dialogues, reads and choice results. Until the
// story subsystem (story/) builds the rest, it serves the main progress only.
class IDialogueManager : public IPendingGameApiSlot {
public:
    // Fire and forget: sets the player's main progress (locally in the save, or through the server).
    virtual void SetMainProgress(int targetProgress, bool isRepeatApi) = 0;
};

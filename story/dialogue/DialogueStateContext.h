/*
 * Tells which dialogue phase is current by asking the active state.
 */
#pragma once

#include "core/base/IStateContext.h"
#include "story/dialogue/IDialogueState.h"

// The dialogue runner's state machine.
class DialogueStateContext : public IStateContext {
public:
    eDialogueState GetState() const {
        auto* phase = dynamic_cast<IDialogueState*>(State());
        // None also stands for a state of another kind.
        return phase != nullptr ? phase->State() : eDialogueState::None;
    }
};

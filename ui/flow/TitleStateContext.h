#pragma once

#include <memory>

#include "core/base/IStateContext.h"
#include "ui/flow/ITitleState.h"

// The title scene's state machine.
class TitleStateContext : public IStateContext {
public:
    // Keeps the starting state alive while it starts, so a state may switch again inside its own
    // StateStart (a check that reports at once).
    void SetState(std::shared_ptr<ITitleState> state);
    // The phase of the current state; None when no state is set.
    eTitleState GetState() const;
};

/*
 * Lets the popup ask for or skip the current phase without knowing its concrete class.
 */
#pragma once

#include "core/base/IStateContext.h"
#include "widgets/popups/IRewardShowNewState.h"

// The work result popup's phase machine.
class RewardShowNewStateContext : public IStateContext {
public:
    // With no current state, or one that is not a reward phase, the cast gives null and the answer
    // is None; RewardShowNewState_End reports None too.
    eRewardShowNewState GetState() const {
        auto* phase = dynamic_cast<IRewardShowNewState*>(State());
        return phase != nullptr ? phase->State() : eRewardShowNewState::None;
    }
    void Skip() {
        if (auto* phase = dynamic_cast<IRewardShowNewState*>(State()))
            phase->Skip();
    }
};

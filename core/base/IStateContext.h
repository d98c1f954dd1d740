#pragma once

#include <memory>

#include "core/base/IState.h"

// Holds the current state of one machine. Owners keep states as shared pointers so they can hand
// the same state in again; the context keeps the current one alive.
class IStateContext {
public:
    IStateContext() = default;
    virtual ~IStateContext() = default;
    IStateContext(const IStateContext&) = delete;
    IStateContext& operator=(const IStateContext&) = delete;

    // Ends the current state, stores `state` and starts it; null leaves the machine idle. Handing in
    // the current state ends and starts it again.
    void SetState(std::shared_ptr<IState> state);
    // Forwards the per-frame call to the current state, if any.
    void StateUpdate();
    // Forwards the physics-step call to the current state, if any.
    void StateFixedStep();

    // Null until the first switch.
    IState* State() const { return state_.get(); }
    const std::shared_ptr<IState>& SharedState() const { return state_; }

private:
    std::shared_ptr<IState> state_;
};

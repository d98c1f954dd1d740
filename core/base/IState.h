#pragma once

#include "core/base/IStateObject.h"

// Base of every state. Each owner family derives its own abstract state (adding the getter of its
// state enumeration) and concrete states from that. The owner outlives its states.
class IState {
public:
    explicit IState(IStateObject& owner) : stateObject_(&owner) {}
    virtual ~IState() = default;
    IState(const IState&) = delete;
    IState& operator=(const IState&) = delete;

    IStateObject& StateObject() const { return *stateObject_; }
    // The owner as its own type (the family knows it).
    template <typename Owner>
    Owner& StateObjectAs() const {
        return static_cast<Owner&>(*stateObject_);
    }

    virtual void StateStart() = 0;
    virtual void StateUpdate() = 0;
    virtual void StateEnd() = 0;
    // Once per physics step; empty by default.
    virtual void StateFixedStep() {}

private:
    IStateObject* stateObject_;
};

#pragma once

#include "core/base/IState.h"
#include "engine/base/Disposable.h"
#include "player/countdown/CDSystem.h"

// A phase of a countdown; its owner is the countdown.
class ICDState : public IState {
public:
    explicit ICDState(CDSystem& owner) : IState(owner) {}
    virtual eCDState State() const { return eCDState::None; }
    CDSystem& CDSystem_() const { return StateObjectAs<CDSystem>(); }
    void StateUpdate() override {}
};

class CDState_Idle : public ICDState {
public:
    using ICDState::ICDState;
    eCDState State() const override { return eCDState::Idle; }
    void StateStart() override;
    void StateEnd() override {}
};

// Runs the per-frame routine: the time-change event while now is before the end, then Finish.
class CDState_CoolDown : public ICDState {
public:
    using ICDState::ICDState;
    eCDState State() const override { return eCDState::CoolDown; }
    void StateStart() override;
    void StateEnd() override;

private:
    // False once the routine has switched to Finish.
    bool Step();

    engine::Disposable routine_;
};

class CDState_Finish : public ICDState {
public:
    using ICDState::ICDState;
    eCDState State() const override { return eCDState::Finish; }
    void StateStart() override;
    void StateEnd() override {}
};

#pragma once

#include "core/base/IState.h"
#include "engine/base/Disposable.h"
#include "player/countdown/CDListSystem.h"

// A phase of a countdown queue; its owner is the queue.
class ICDListState : public IState {
public:
    explicit ICDListState(CDListSystem& owner) : IState(owner) {}
    virtual eCDState State() const { return eCDState::None; }
    CDListSystem& CDListSystem_() const { return StateObjectAs<CDListSystem>(); }
    void StateUpdate() override {}
};

class CDListState_Idle : public ICDListState {
public:
    using ICDListState::ICDListState;
    eCDState State() const override { return eCDState::Idle; }
    void StateStart() override;
    void StateEnd() override {}
};

// Counts down to the first entry; once it passed: removes it, waits a frame, then Finish.
class CDListState_CoolDown : public ICDListState {
public:
    using ICDListState::ICDListState;
    eCDState State() const override { return eCDState::CoolDown; }
    void StateStart() override;
    void StateEnd() override;

private:
    void Step();

    engine::Disposable routine_;
    bool removed_ = false;
};

class CDListState_Finish : public ICDListState {
public:
    using ICDListState::ICDListState;
    eCDState State() const override { return eCDState::Finish; }
    void StateStart() override;
    void StateEnd() override {}
};

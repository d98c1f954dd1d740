#pragma once

#include "core/base/IState.h"
#include "ui/flow/eTitleState.h"

class GameTitle;

// A phase of the title scene, owned by its GameTitle. No phase acts on StateUpdate.
class ITitleState : public IState {
public:
    explicit ITitleState(::GameTitle& owner);

    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
    virtual eTitleState State() const { return eTitleState::None; }

    ::GameTitle& GameTitle() const { return *owner_; }

private:
    ::GameTitle* owner_;
};

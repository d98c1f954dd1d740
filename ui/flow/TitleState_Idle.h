#pragma once

#include "ui/flow/ITitleState.h"

// Waiting for the tap on the title picture.
class TitleState_Idle : public ITitleState {
public:
    using ITitleState::ITitleState;
    void StateStart() override;
    eTitleState State() const override { return eTitleState::Idle; }
};

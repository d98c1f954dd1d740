#pragma once

#include "engine/tasks/Task.h"
#include "ui/flow/ITitleState.h"

// The title animation, the version gate and the wait for the start-up sign-in.
class TitleState_ScreenAnimate : public ITitleState {
public:
    static constexpr float FadeInTime = 0.5f;
    static constexpr double LogoDelayMilliseconds = 200.0;
    static constexpr double GateDelayMilliseconds = 800.0;

    using ITitleState::ITitleState;
    void StateStart() override;
    eTitleState State() const override { return eTitleState::ScreenAnimate; }

private:
    static engine::Task<void> Animate(::GameTitle& title);
};

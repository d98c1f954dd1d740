#pragma once

#include "ui/flow/ITitleState.h"

// The fade out of the title screen and the move to the lobby scene.
class TitleState_MoveToLobby : public ITitleState {
public:
    static constexpr float FadeTime = 0.5f;
    static constexpr double WaitMilliseconds = 500.0;

    using ITitleState::ITitleState;
    void StateStart() override;
    eTitleState State() const override { return eTitleState::MoveToLobby; }
};

#pragma once

#include "core/base/IState.h"
#include "widgets/popups/eRewardShowNewState.h"

class PopupUI_RewardMissionFinish;

// One phase of the work result presentation, owned by the popup.
class IRewardShowNewState : public IState {
public:
    explicit IRewardShowNewState(PopupUI_RewardMissionFinish& owner);

    PopupUI_RewardMissionFinish& Popup() const;
    virtual eRewardShowNewState State() const { return eRewardShowNewState::None; }
    virtual void Skip() = 0;
};

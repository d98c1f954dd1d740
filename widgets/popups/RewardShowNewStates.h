#pragma once

#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "widgets/popups/IRewardShowNewState.h"

class PopupUI_RewardMissionFinish;

// The character part fades in and the experience bar walks level by level; then Reward or Idle.
class RewardShowNewState_Character final : public IRewardShowNewState {
public:
    using IRewardShowNewState::IRewardShowNewState;
    void StateStart() override;
    void StateUpdate() override {}
    void StateEnd() override;
    eRewardShowNewState State() const override { return eRewardShowNewState::Character; }
    void Skip() override {}

    engine::Task<void> PlayCharacterGroup();
    engine::Task<void> ShowExp();
    void DoLevelUpTween();
    // The level-up label turns into place, once per result.
    static void LevelUpTween(PopupUI_RewardMissionFinish& popup);

    engine::RoutineHandle Routine_PlayCharacterGroup;

private:
    bool handedOver_ = false;
};

// The reward part slides in and shows what the work produced; then Idle.
class RewardShowNewState_Reward final : public IRewardShowNewState {
public:
    using IRewardShowNewState::IRewardShowNewState;
    void StateStart() override;
    void StateUpdate() override {}
    void StateEnd() override;
    eRewardShowNewState State() const override { return eRewardShowNewState::Reward; }
    void Skip() override {}

    engine::Task<void> PlayRewardGroup();

    engine::RoutineHandle Routine_PlayRewardGroup;

private:
    bool handedOver_ = false;
};

// Waits for the tap that closes the popup.
class RewardShowNewState_Idle final : public IRewardShowNewState {
public:
    using IRewardShowNewState::IRewardShowNewState;
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
    eRewardShowNewState State() const override { return eRewardShowNewState::Idle; }
    void Skip() override {}
};

// The popup is closing.
class RewardShowNewState_End final : public IRewardShowNewState {
public:
    using IRewardShowNewState::IRewardShowNewState;
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
    eRewardShowNewState State() const override { return eRewardShowNewState::None; }
    void Skip() override {}
};

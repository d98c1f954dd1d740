#pragma once

#include "engine/core/ObjRef.h"
#include "island/map/buildings/MapObject_Building.h"

class CDSystem_Festival;

// The meeting place (type 2), where festivals are held: its activity sub-state follows the island's
// festival (None, WaitChallenge while the preparation's song challenge is to be won, Festivaling while
// it runs), it lets the player follow the preparing work and starts the festival once the challenge is
// won. Template "MapObject_Building_MeetingPlace".
class MapObject_Building_MeetingPlace : public MapObject_Building {
public:
    static constexpr const char* TemplateName = "MapObject_Building_MeetingPlace";

    engine::ObjRef<engine::GameObject> ObjectFestival;
    engine::ObjRef<engine::GameObject> GameElementChallenge;
    engine::ObjRef<engine::GameObject> ObjectFestivalGroup;
    engine::ObjRef<::GameElementTime> GameElementTime_Festival;

    void SetData(::BuildingSetting setting) override;
    // The meeting place's sheet.
    void OpenKindSheet() override;

    void OnCDFinish_Festival(CDSystem& cd);
    void OnCDStateChange_Festival(CDSystem& cd);
    void OnCDTimeChange_Festival(CDSystem& cd);

    // The preparing (or upgrading) character's work: the festival starts when its challenge is won,
    // else the progress sheet opens with the given fast-pass action.
    void CheckShowMissionProgress(std::function<void()> fastPass);
    engine::Task<void> DoStartFestival(int charID, bool isChallengeClear, bool isRepeatApi);
    void DoStartFestival_End();
    // After a fast pass from the progress sheet: the saved states where they differ.
    void FastPassNext();

protected:
    // Its own Idle and Upgrading states (the festival marker's taps) and the festival's sub-states.
    std::shared_ptr<IBuildingState> NewState(eBuildingState state) override;
    std::shared_ptr<IBuildingSubState> NewSubState(eBuilding_SubState state) override;

private:
    bool starting_ = false;
};

class BuildingMeetingState_Idle final : public BuildingState_Idle {
public:
    using BuildingState_Idle::BuildingState_Idle;
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

class BuildingMeetingState_Upgrading final : public BuildingState_Upgrading {
public:
    using BuildingState_Upgrading::BuildingState_Upgrading;
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

class BuildingMeetingSubState_None final : public IBuildingSubState {
public:
    using IBuildingSubState::IBuildingSubState;
    void StateStart() override;
};

class BuildingMeetingSubState_WaitChallenge final : public IBuildingSubState {
public:
    using IBuildingSubState::IBuildingSubState;
    eBuilding_SubState State() const override { return eBuilding_SubState::WaitChallenge; }
    void StateStart() override;
    void StateEnd() override;
};

class BuildingMeetingSubState_Festivaling final : public IBuildingSubState {
public:
    using IBuildingSubState::IBuildingSubState;
    eBuilding_SubState State() const override { return eBuilding_SubState::Festivaling; }
    void StateStart() override;
    void StateEnd() override;
};

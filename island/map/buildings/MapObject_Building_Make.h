#pragma once

#include <functional>
#include <vector>

#include "engine/core/ObjRef.h"
#include "island/map/buildings/MapObject_Building.h"
#include "player/countdown/CDSystem_BuildingMake.h"

class BuildingReward;

// A building with a production queue (house, farmland, barn, kitchen): it mirrors the saved queue with
// a second countdown, moves every product that is due to the finished list, and floats one reward icon
// per finished product. A tap on a building with finished products collects what the storage has room
// for before anything else; when the storage is full the player is told so and the tap reaches the
// building (its production sheet or a waiting upgrade), and nothing finished is lost.
// Template "MapObject_Building_Make".
class MapObject_Building_Make : public MapObject_Building {
public:
    static constexpr const char* TemplateName = "MapObject_Building_Make";
    // The pause of scaled game time before the next product's countdown is armed.
    static constexpr double NextProductMilliseconds = 100.0;

    std::vector<engine::ObjRef<BuildingReward>> BuildingRewards;

    ::CDSystem_BuildingMake& CDSystem_BuildingMake() { return cDSystem_BuildingMake_; }

    void SetData(::BuildingSetting setting) override;
    void SetState(eBuildingState state) override;
    void SetSubState(eBuilding_SubState state) override;

    void OnMakeCDFinish(CDSystem& cd);
    // Catches the map object up with the saved queue (not awaited by its callers).
    engine::Task<void> MathFinish();
    // Rebuilds the reward icons from the finished list.
    engine::Task<void> SetupFinishProduct();
    // Collects every finished product; a failure goes to the handler of its code.
    engine::Task<void> GetRewardItem(bool isRepeatApi);
    void GetRewardItem_End();
    // The collection under way (a second tap collects nothing).
    bool Collecting() const { return collecting_; }
    // The storage-full message is on screen (a second tap waits for it).
    bool Telling() const { return telling_; }

protected:
    void OnGatedClick(const engine::ui::PointerEventData* event) override;
    void OnSessionEnd() override;

private:
    void RecoverRewards();
    // The storage-full message; `closed` runs once the player has closed it.
    void TellStorageFull(std::function<void()> closed);

    ::CDSystem_BuildingMake cDSystem_BuildingMake_;
    bool collecting_ = false;
    bool telling_ = false;
    // Each icon rebuild begins a generation; an older rebuild that resumes late hands its icons back.
    int rewardGeneration_ = 0;
};

class BuildingMakeState_Idle final : public BuildingState_Idle {
public:
    using BuildingState_Idle::BuildingState_Idle;
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

class BuildingMakeState_Upgrading final : public BuildingState_Upgrading {
public:
    using BuildingState_Upgrading::BuildingState_Upgrading;
    void ClickBuilding() override;
};

using BuildingMakeSubState_None = BuildingSubState_Value<eBuilding_SubState::None>;
using BuildingMakeSubState_Making = BuildingSubState_Value<eBuilding_SubState::Making>;

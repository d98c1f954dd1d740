#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"

#include "engine/core/ObjRef.h"
#include "island/map/buildings/MapObject_Building.h"
#include "player/countdown/CDSystem_KitchenPlus_Make.h"
#include "player/countdown/CDSystem_MachineWorkPlace_Make.h"
#include "player/countdown/CDSystem_WorkPlace_Make.h"

class BuildingReward;

// A building with one crafting slot (the workplace, type 7; the machine workplace and the kitchen are
// its kinds): a make countdown to the slot's end, a finish check at placement and at every end of the
// countdown, one reward icon while a finished product waits and the crafting popup is closed, and the
// collection the popup calls. Template "MapObject_Building_WorkPlace".
class MapObject_Building_WorkPlace : public MapObject_Building, public IMapObject_WorkPlace {
public:
    static constexpr const char* TemplateName = "MapObject_Building_WorkPlace";

    engine::ObjRef<::BuildingReward> BuildingReward;

    // The make countdown of the kind.
    virtual CDSystem& MakeCD() { return cDSystem_WorkPlace_Make_; }
    ::CDSystem_WorkPlace_Make& CDSystem_WorkPlace_Make() { return cDSystem_WorkPlace_Make_; }
    // The kind's crafting popup ("PopupUI_BuildingWorkPlace", ...).
    virtual std::string PopupName() const { return "PopupUI_BuildingWorkPlace"; }
    // Whether the slot holds a product, and the item its icon shows.
    virtual bool SlotHoldsProduct() const;
    virtual int SlotItemID() const;

    int GetBuildingID() const override { return MapObject_Building::GetBuildingID(); }
    void SetData(::BuildingSetting setting) override;
    // The crafting popup, also while the building upgrades.
    void OpenKindSheet() override;

    // The finish check: the slot marked finished by the workplace rules, then the popup's check or the
    // icon (not awaited by its callers).
    engine::Task<void> OnMakeCDFinish();
    // Replaces the reward icon: one while a product is finished.
    engine::Task<void> SetupFInishProduct();
    // The popup's collection of the finished product (a new request).
    engine::Task<void> GetReward();
    engine::Task<void> DoRewardMakeEquipage(bool isRepeatApi);
    void DoRewardMakeEquipage_End();
    // Finish checks that ran to their end (tests read it).
    int FinishChecks() const { return finishChecks_; }

protected:
    void OnSessionEnd() override;
    std::shared_ptr<IBuildingSubState> NewSubState(eBuilding_SubState state) override {
        return ProductionSubState(state);
    }
    // The kind's countdown is initialised for this object.
    virtual void InitMakeCD();
    // The kind's collection call.
    virtual engine::Task<ServerAPIResult> RewardCall(bool isRepeatApi);

private:
    void RecoverReward();

    ::CDSystem_WorkPlace_Make cDSystem_WorkPlace_Make_;
    // Each icon set-up begins a generation; a set-up overtaken by a later one takes no icon.
    int rewardGeneration_ = 0;
    int finishChecks_ = 0;
    bool collecting_ = false;
};

// The machine workplace (type 8). Template "MapObject_Building_MachineWorkPlace".
class MapObject_Building_MachineWorkPlace : public MapObject_Building_WorkPlace {
public:
    static constexpr const char* TemplateName = "MapObject_Building_MachineWorkPlace";
    CDSystem& MakeCD() override { return cDSystem_MachineWorkPlace_Make_; }
    ::CDSystem_MachineWorkPlace_Make& CDSystem_MachineWorkPlace_Make() {
        return cDSystem_MachineWorkPlace_Make_;
    }
    std::string PopupName() const override { return "PopupUI_BuildingMachineWorkPlace"; }
    void SetData(::BuildingSetting setting) override;

protected:
    void InitMakeCD() override;

private:
    ::CDSystem_MachineWorkPlace_Make cDSystem_MachineWorkPlace_Make_;
};

// The kitchen's crafting slot (one item stack); never placed by the scene, which places kitchens as
// production buildings. Template "MapObject_Building_KitchenPlus".
class MapObject_Building_KitchenPlus : public MapObject_Building_WorkPlace {
public:
    static constexpr const char* TemplateName = "MapObject_Building_KitchenPlus";
    CDSystem& MakeCD() override { return cDSystem_KitchenPlus_Make_; }
    ::CDSystem_KitchenPlus_Make& CDSystem_KitchenPlus_Make() { return cDSystem_KitchenPlus_Make_; }
    std::string PopupName() const override { return "PopupUI_BuildingKitchenPlus"; }
    bool SlotHoldsProduct() const override;
    int SlotItemID() const override;

protected:
    void InitMakeCD() override;
    engine::Task<ServerAPIResult> RewardCall(bool isRepeatApi) override;

private:
    ::CDSystem_KitchenPlus_Make cDSystem_KitchenPlus_Make_;
};

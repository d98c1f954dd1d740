#pragma once

#include "core/base/IState.h"
#include "core/base/IStateContext.h"
#include "data/save/model/eBuildingState.h"
#include "data/save/model/eBuilding_SubState.h"

namespace engine::ui {
struct PointerEventData;
}

class MapObject_Building;

enum class eBuildingNameState { None = 0, Hide = 1, Idle = 2 };

// The main state of a building: its upgrade as the saved record has it. Idle and Upgrading open the
// kind's own sheet once the building is repaired (the meeting place derives its own); FinishUpgrade is
// shared by every kind.
class IBuildingState : public IState {
public:
    explicit IBuildingState(MapObject_Building& owner);
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
    virtual eBuildingState State() const { return eBuildingState::None; }
    virtual void OnPointerClick(const engine::ui::PointerEventData* event);
    virtual void ClickDialogueBack() {}
    virtual void ClickBuilding() {}
    MapObject_Building& Building() const;
    static void MainGameWait();
    // The click sound every tap plays first.
    static void SoundManager_Click();

protected:
    // Whether the tap's hit object is the speech bubble.
    bool HitsDialogueBack(const engine::ui::PointerEventData* event) const;
    // The repair dialogue when due, then the upgrade sheet.
    void OpenRepair();
    // The progress sheet of the character doing the building's work.
    void OpenProgress();
};

// A tap: the repair before the first level, else the kind's sheet.
class BuildingState_Idle : public IBuildingState {
public:
    using IBuildingState::IBuildingState;
    eBuildingState State() const override { return eBuildingState::Idle; }
    void StateStart() override;
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

// A tap on the bubble, or on a building under repair: the progress; else the kind's sheet.
class BuildingState_Upgrading : public IBuildingState {
public:
    using IBuildingState::IBuildingState;
    eBuildingState State() const override { return eBuildingState::Upgrading; }
    void StateStart() override;
    void ClickDialogueBack() override;
    void ClickBuilding() override;
};

// The upgrade is done and waits to be collected: a tap anywhere collects it.
class BuildingState_FinishUpgrade : public IBuildingState {
public:
    using IBuildingState::IBuildingState;
    eBuildingState State() const override { return eBuildingState::FinishUpgrade; }
    void StateStart() override;
    void StateEnd() override;
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
};

// What the building is busy with besides its upgrade (production, festival).
class IBuildingSubState : public IState {
public:
    explicit IBuildingSubState(MapObject_Building& owner);
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
    virtual eBuilding_SubState State() const { return eBuilding_SubState::None; }
    MapObject_Building& Building() const;
};

class BuildingSubState_None : public IBuildingSubState {
public:
    using IBuildingSubState::IBuildingSubState;
};

// A sub-state that only reports its value.
template <eBuilding_SubState Value>
class BuildingSubState_Value : public IBuildingSubState {
public:
    using IBuildingSubState::IBuildingSubState;
    eBuilding_SubState State() const override { return Value; }
};

// The name label: hidden until the building's area is unlocked.
class IBuildingNameState : public IState {
public:
    explicit IBuildingNameState(MapObject_Building& owner);
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
    virtual eBuildingNameState State() const { return eBuildingNameState::None; }
    MapObject_Building& Building() const;
};

class BuildingNameState_Hide : public IBuildingNameState {
public:
    using IBuildingNameState::IBuildingNameState;
    eBuildingNameState State() const override { return eBuildingNameState::Hide; }
    void StateStart() override;
};

class BuildingNameState_Idle : public IBuildingNameState {
public:
    using IBuildingNameState::IBuildingNameState;
    eBuildingNameState State() const override { return eBuildingNameState::Idle; }
    void StateStart() override;
};

class BuildingStateContext : public IStateContext {
public:
    eBuildingState GetState() const;
    void OnPointerClick(const engine::ui::PointerEventData* event);
};

class BuildingSubStateContext : public IStateContext {
public:
    eBuilding_SubState GetState() const;
};

class BuildingNameStateContext : public IStateContext {
public:
    eBuildingNameState GetState() const;
};

#pragma once

#include <memory>
#include <string>

#include "data/map/BuildingSetting.h"
#include "data/save/model/BuildingValueStateData.h"
#include "engine/core/ObjRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/ui/PointerHandlers.h"
#include "island/map/MapObject.h"
#include "island/map/buildings/BuildingStates.h"
#include "player/countdown/CDSystem_Building.h"

class GameElementBuildingName;
class GameElementTime;

// One building slot of the island: the picture of its type, style and level, its name once its area is
// unlocked, the upgrade countdown, and taps routed by the upgrade state (repair, the kind's sheet, the
// progress of the running work, the collection of a finished upgrade). The base of every building kind;
// plain buildings serve the storage, the institute and the playground. Template "MapObject_Building".
class MapObject_Building : public MapObject,
                           public IMapObject_Building,
                           public IMapObject_BuildingRecord,
                           public engine::ui::IPointerClickHandler {
public:
    static constexpr const char* TemplateName = "MapObject_Building";
    static constexpr const char* SpriteAtlas = "BuildingSpriteAtlas";
    static constexpr int TopPictureLevel = 3;

    enum class EnabledState { Idle = 0, Hide = 1, NotOpen = 2 };

    engine::ObjRef<engine::GameObject> ObjectDialogueBack;
    // The head of the character at work, inside the speech bubble.
    engine::ObjRef<engine::SpriteRenderer> SpriteRendererWorker;
    engine::ObjRef<engine::SpriteRenderer> SpriteRendererBuidling;
    engine::ObjRef<::GameElementTime> GameElementTime;
    engine::ObjRef<::GameElementBuildingName> GameElementBuildingName;
    engine::ObjRef<engine::GameObject> GameElementFinish;

    BuildingStateContext BuildingStateContext_;
    BuildingSubStateContext BuildingSubStateContext_;
    BuildingNameStateContext BuildingNameStateContext_;

    eBuildingState State() const { return state_; }
    eBuilding_SubState SubState() const { return substate_; }
    eBuildingNameState NameState() const { return nameState_; }
    EnabledState Enabled() const { return enabledState_; }
    const ::BuildingSetting& BuildingSetting() const { return buildingSetting_; }
    // The live saved record (the very object held by the save), looked up at each call: the save may
    // replace the island's records while the building stands, so no reference to one is kept.
    ::BuildingValueStateData& BuildingValueStateData() const;
    ::CDSystem_Building& CDSystem_Building() { return cDSystem_Building_; }

    // Sets everything shown again from the layout slot and the saved record.
    virtual void SetData(::BuildingSetting setting);
    // Reads the live record again through the building rules of the island shown.
    ::BuildingValueStateData& GetBuildingValueStateData() override;
    int GetBuildingID() const override { return buildingSetting_.ID; }
    // Picture and name of the current type, style and level (not awaited).
    void SetBuildingDisplay();
    engine::Task<void> RunBuildingDisplay();
    // "Building_<type>_<style>_<min(level, 3)>".
    static std::string SpriteName(int type, int style, int level);

    // The state object of the value goes in (a value the kind does not take changes nothing).
    void SetState(eBuildingState state);
    void SetSubState(eBuilding_SubState state);
    // The sheet a tap on the repaired building opens: for plain buildings the storage's or the
    // institute's, other types open nothing; each kind opens its own.
    virtual void OpenKindSheet();
    void SetBuildingNameState(eBuildingNameState state);

    void OnCDStateChange(CDSystem& cd) override;
    void OnCDTimeChange(CDSystem& cd) override;
    void OnCDFinish(CDSystem& cd) override;

    // The engine's tap: only while the building is Idle-enabled and the map takes taps; a building the
    // tutorial has not opened answers with the notice of what opens it.
    void OnPointerClick(engine::ui::PointerEventData& event) override;
    // Hands the tap to the main state without the gate (the work-state overview aims it at the bubble).
    void OnPointerClick_Simulate(const engine::ui::PointerEventData* event);

    // The bubble shows for states 2 and 3; then the enabled state is applied.
    void SetSpriteState(int state);
    void SetEnabledState(EnabledState state);
    void SetEnabledState();
    void SetHide();
    void SetNotOpen();
    void BuildingNameEnabledSet();
    void CheckAreaUnlock();
    // The name of the building's type at its level (level 1 before the repair).
    std::string DisplayName() const;
    // BuildingType + 1 for types 0 to 11, 0 otherwise.
    int GetWorkDialogueType() const;

    // The collection of a finished upgrade; a failure goes to the handler of its code.
    engine::Task<void> DoFinishUpgrade(bool isRepeatApi);
    void DoFinishUpgrade_End();

    // The upgrade collection under way (a second tap collects nothing).
    bool FinishingUpgrade() const { return finishingUpgrade_; }

protected:
    void Update() override;
    void OnSessionEnd() override;
    // The copies of the three machines' states read again (after a kind's own switch).
    void RefreshStateCopies();
    // Steps 1 to 6 of the set-up (position, record, display, states, upgrade countdown, finish check).
    void SetDataBase(::BuildingSetting setting, bool withSubState);
    // The tap of the gate: kinds that collect first override it.
    virtual void OnGatedClick(const engine::ui::PointerEventData* event);
    // The state objects of a value, null for one the kind does not take: the shared Idle, Upgrading and
    // FinishUpgrade states, and for plain buildings one sub-state without activity.
    virtual std::shared_ptr<IBuildingState> NewState(eBuildingState state);
    virtual std::shared_ptr<IBuildingSubState> NewSubState(eBuilding_SubState state);
    // The production kinds' sub-states: None and Making.
    std::shared_ptr<IBuildingSubState> ProductionSubState(eBuilding_SubState state);
    bool TapGateOpen() const;

private:
    ::BuildingSetting buildingSetting_;
    // What a building out of its session reads.
    mutable ::BuildingValueStateData fallbackRecord_;
    bool placed_ = false;
    ::CDSystem_Building cDSystem_Building_;
    EnabledState enabledState_ = EnabledState::Idle;
    eBuildingState state_ = eBuildingState::None;
    eBuilding_SubState substate_ = eBuilding_SubState::None;
    eBuildingNameState nameState_ = eBuildingNameState::None;
    int displayGeneration_ = 0;
    bool finishingUpgrade_ = false;
};

#pragma once

#include <memory>
#include <string>

#include "data/map/AreaSetting.h"
#include "data/save/model/AreaValueStateData.h"
#include "engine/base/Color.h"
#include "engine/core/ObjRef.h"
#include "engine/events/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/ui/PointerHandlers.h"
#include "island/map/MapObject.h"
#include "island/map/areas/AreaStates.h"
#include "player/countdown/CDSystem_AreaExplore.h"

class GameElementTime;
class MapObject_Cloud;

// One area of the island under its fog: it follows the area's saved record through six states (Lock,
// ReadyExplore, Exploring, FinishExplore, Unlocking, Unlock), shows a speech bubble while the area can be
// acted on, a countdown bar while it is explored and a mark once the exploration can be collected. A tap
// on the bubble opens the exploration sheet, the progress sheet or collects; a tap elsewhere on a ready,
// exploring or finished area pulses the fog. The template "MapObject_Area" of group MapObject.
class MapObject_Area : public MapObject, public IMapObject_Area, public engine::ui::IPointerClickHandler {
public:
    static constexpr const char* TemplateName = "MapObject_Area";
    // Areas lie in front of what stands in them, so a closed area takes the taps over its extent.
    static constexpr float PlaneZ = -1.0f;

    engine::ObjRef<engine::SpriteRenderer> AreaSquare;
    engine::ObjRef<engine::GameObject> ObjectDialogueBack;
    engine::ObjRef<::GameElementTime> GameElementTime;
    engine::ObjRef<engine::BoxCollider2D> BoxCollider2DRangeTips;
    engine::ObjRef<engine::SpriteRenderer> SpriteRendererTest;
    engine::ObjRef<::MapObject_Cloud> MapObject_Cloud;
    engine::ObjRef<engine::GameObject> GameElementComplete;
    engine::Color ColorRank_Start{1.0f, 0.0f, 0.0f, 0.5f};
    engine::Color ColorRank_R1{0.0f, 1.0f, 0.0f, 0.5f};
    engine::Color ColorRank_R2{1.0f, 1.0f, 0.0f, 0.5f};
    engine::Color ColorRank_R3{0.0f, 0.0f, 1.0f, 0.5f};
    engine::Color ColorRank_R4{1.0f, 1.0f, 1.0f, 0.5f};

    AreaStateContext AreaStateContext_;
    AreaTipsStateContext AreaTipsStateContext_;

    eAreaState AreaState() const { return areaState_; }
    eAreaTipsState AreaTipsState() const { return areaTipsState_; }
    const ::AreaSetting& AreaSetting() const { return areaSetting_; }
    // The record as it was last read.
    const ::AreaValueStateData& AreaValueStateData() const { return areaValueStateData_; }
    ::CDSystem_AreaExplore& CDSystem_AreaExplore();

    // Places the area, makes its fog and starts its machines (not awaited by the scene).
    engine::Task<void> SetData(::AreaSetting setting);
    // Reads the saved record again (through the area manager's accessor of the island shown).
    ::AreaValueStateData& GetAreaValueStateData() override;
    void SetAreaState(eAreaState state);
    void SetAreaTipsState(eAreaTipsState state);
    // The bubble shows while areas may be explored and the state is ReadyExplore, Exploring or
    // FinishExplore.
    void SetSpriteState(eAreaState state);
    engine::Task<void> SetupCloudMask();
    engine::Task<void> CloneCloud(float widthRate, float heightRate, std::string templateName);
    // The cloud template of an area's width-to-height ratio ("MapObject_Cloud_1.5", ...).
    static std::string CloudTemplateFor(float width, float height);

    // The engine's tap, while the map takes taps: routed while areas may be explored, else the notice
    // naming the step that opens them.
    void OnPointerClick(engine::ui::PointerEventData& event) override;
    // A tap without the map's status gate (the work-state overview aims it at the bubble).
    void OnPointerClick_Simulate(const engine::ui::PointerEventData* event);

    void OnCDStateChange(CDSystem& cd) override;
    void OnCDTimeChange(CDSystem& cd) override;
    void OnCDFinish(CDSystem& cd) override;
    void OnMapLevelChange(int level);
    void OnAreaUnlock(int mapID, int areaID);

    // The collection of the finished exploration; a failure goes to the handler of its code.
    engine::Task<void> DoFinishExplore(bool isRepeatApi);
    // Called by the area manager: true once the reward popup closed, false when the call was refused.
    void RewardCallBack(bool ok);
    // The collection under way (a second tap collects nothing).
    bool Collecting() const { return collecting_; }

protected:
    void Update() override;
    void OnSessionEnd() override;

private:
    engine::Task<void> RunSetData();
    void Route(const engine::ui::PointerEventData* event);
    engine::Color RankColor(eAreaRank rank) const;

    ::AreaSetting areaSetting_;
    ::AreaValueStateData areaValueStateData_;
    eAreaState areaState_ = eAreaState::None;
    eAreaTipsState areaTipsState_ = eAreaTipsState::None;
    std::unique_ptr<::CDSystem_AreaExplore> cDSystem_AreaExplore_;
    // Mends a double collection: the collect runs once while it is under way.
    bool collecting_ = false;
    // Whether exploring was open when the island placed this area: a step that opens it while the
    // island is shown opens it at the next entry, as it does the buildings of a kind it opens.
    bool exploreOpen_ = false;
};

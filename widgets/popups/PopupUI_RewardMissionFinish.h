#pragma once

#include <functional>
#include <vector>

#include "core/base/IStateObject.h"
#include "data/map/BuildingSetting.h"
#include "data/save/model/BuildingValueStateData.h"
#include "data/save/model/CharacterAddExpResult.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/eWorkType.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"
#include "widgets/cells/ElementMissionAward3.h"
#include "widgets/popups/RewardShowNewStateContext.h"
#include "widgets/popups/WorkResultExpBar.h"
#include "widgets/popups/WorkResultUpgradeContent.h"

// The result of a character's finished work on the island: the character part (head, level, name,
// stamina, the experience gained walked level by level), then what the work produced (a hunting area
// found, what a building's new level brings, a festival's effect, the reward items). A tap closes it
// once the phases have reached Idle. After the last step of a game task, its song, chart and
// character unlocks follow one by one before the caller's close callback runs.
class PopupUI_RewardMissionFinish : public PopupUIBase, public IStateObject {
public:
    static constexpr int MaxLevel = 50;
    static constexpr const char* ExtraRewardLog = "GameTasks類  緩存特殊獎勵資料";
    static constexpr const char* ExtraRewardShowLog = "任務過關結算演出";
    static constexpr engine::Color LevelUpColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    engine::ObjRef<engine::RectTransform> RectTransformCharacterGroup;
    engine::ObjRef<engine::ui::CanvasGroup> CanvasGroupCharacterGroup;
    engine::ObjRef<engine::ui::Image> ImageCharacterHead;
    engine::ObjRef<engine::ui::Text> TextLevel;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextStamina;
    engine::ObjRef<WorkResultExpBar> ElementExpBar;
    engine::ObjRef<engine::ui::Text> TextAddExp;
    engine::ObjRef<engine::ui::Text> TextLevelUp;
    engine::ObjRef<engine::RectTransform> RectTransformRewardGroup;
    engine::ObjRef<engine::ui::CanvasGroup> CanvasGroupRewardGroup;
    engine::ObjRef<engine::ui::Text> TextRewardTitle;
    engine::ObjRef<engine::GameObject> ObjAreaGroup;
    engine::ObjRef<engine::ui::Image> ImageHuntArea;
    engine::ObjRef<engine::ui::Image> BuildingGroupBg;
    engine::ObjRef<engine::GameObject> ObjBuildingGroup;
    engine::ObjRef<engine::ui::Text> TextBuildingSubTitle;
    engine::ObjRef<WorkResultUpgradeContent> ElementUpgradeContent;
    engine::ObjRef<engine::GameObject> ObjMissionGroup;
    engine::ObjRef<engine::RectTransform> RectTransformMissionRewardGroup;
    std::vector<engine::ObjRef<ElementMissionAward3>> ElementMissionAward3s;
    engine::ObjRef<engine::GameObject> ObjFestivalGroup;
    engine::ObjRef<engine::ui::Text> TextFestivalEffect;
    engine::ObjRef<engine::ui::Text> TextFestivalEffectTime;
    engine::ObjRef<engine::GameObject> ObjBlock;

    eRewardShowNewState state = eRewardShowNewState::None;
    RewardShowNewStateContext StateContext;
    CharacterAddExpResult AddExpResult;
    eWorkType WorkType = eWorkType::None;
    // The finished work's record, copied: the caller's may change or go while the popup is open.
    MissionValueStateData data;
    bool isShowReward = true;
    std::vector<ItemValueStateData> TempExtraRewardList;
    std::function<void()> TempRewardCallBack;

    eRewardShowNewState State() const { return state; }

    void Show_AreaExplore(int mapID, int areaID, const CharacterAddExpResult& expResult,
                          const MissionValueStateData& mission, std::function<void()> closeCallBack);
    void Show_BuildingUpgrade(const BuildingValueStateData& building, const BuildingSetting& setting,
                              const CharacterAddExpResult& expResult, const MissionValueStateData& mission,
                              std::function<void()> closeCallBack);
    void Show_MissionPoint(const MissionValueStateData& mission, const CharacterAddExpResult& expResult,
                           std::function<void()> closeCallBack);
    void Show_Festival(int festivalID, const CharacterAddExpResult& expResult,
                       const MissionValueStateData& mission, std::function<void()> closeCallBack);
    using PopupUIBase::Show;

    void SetState(eRewardShowNewState next);
    void ClickBlock(engine::GameObject* tapped);
    void EscapeDo() override { ClickBlock(ObjBlock.Get()); }

    engine::Task<void> ShowAction() override;
    void Hide() override;
    engine::Task<void> HideAction() override;

    bool TempExtraRewardListSet();
    engine::Task<void> ShowExtraRewardInfo();

    // The reward part's routines by kind of result.
    engine::Task<void> ShowRewardAction_AreaExplore();
    engine::Task<void> ShowRewardAction_BuildingUpgrade();
    engine::Task<void> ShowRewardAction_Festival();
    engine::Task<void> ShowRewardAction_MissionPoint();

    // The experience needed from the level to the next; nothing without a row.
    static std::optional<int> NextUpExp(int level);

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Update() override;

private:
    void Begin(const MissionValueStateData& mission, bool showReward, const char* titleKey,
               engine::GameObject* group, const CharacterAddExpResult& expResult,
               std::function<void()> closeCallBack);
    void SetupCharacter(int CharID);
    void SetupExp();
    void SetupFindNewHuntArea(int mapID, int areaID);
    void SetupElementUpgradeContent(int mapID, const BuildingValueStateData& building,
                                    const BuildingSetting& setting);
    engine::Task<void> SetupMissionPointReward(std::vector<ItemValueStateData> rewards);
    // Scales the reward row down when its items are wider than the panel.
    void FitRewardRow();
    void SetupFestival(int festivalID);
    void StartPhases(eWorkType type);
    int setupGeneration_ = 0;
};

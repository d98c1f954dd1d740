#pragma once

#include <vector>

#include "data/map/AreaSetting.h"
#include "data/map/HuntAreaSetting.h"
#include "data/map/eCharacterAttributeType.h"
#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/WorkValueStateData.h"
#include "data/tables/tasks/ActivityTaskData.h"
#include "data/tables/tasks/GameTaskData.h"
#include "player/effects/EffectMathData.h"

// Builds the numbers of a work and applies the effects of the worn piece, the chosen prop, the island's
// festival and the character's suited attribute. The time factor never falls below 0, so no work ends
// before it starts. Main thread only.
class EffectManager {
public:
    EffectManager() = delete;

    static void AreaExploreStart(const AreaSetting& areaSetting, const WorkValueStateData& work,
                                 EffectMathData& data);
    static void BuildingUpgradeStart(int buildingSheetTargetID,
                                     const std::vector<ItemValueStateData>& needItems,
                                     const WorkValueStateData& work, EffectMathData& data);
    static void HuntMissionStart(const HuntAreaSetting& huntAreaSetting, const WorkValueStateData& work,
                                 const MissionValueStateData& mission, EffectMathData& data);
    static void GameTaskStart(const GameTaskData& gameTaskData, const WorkValueStateData& work,
                              EffectMathData& data);
    static void ActivityTaskStart(const ActivityTaskData& activityTaskData, const WorkValueStateData& work,
                                  EffectMathData& data);
    static void FestivalStart(int festivalID, const std::vector<ItemValueStateData>& needItems,
                              const WorkValueStateData& work, EffectMathData& data);

    // The start effects of a work: the worn piece (Epic or Legend), the prop, the festival, the suited
    // attribute, then the total time.
    static void DoStartEffect(const WorkValueStateData& work, EffectMathData& data);
    // The same for a preview before any work record exists.
    static void PreMathEffect_Start(int CharID, int propsID, int festivalID, int mapID,
                                    eCharacterAttributeType advantageAttribute, EffectMathData& data);
    static void MathAdvantageAttribute(int CharID, eCharacterAttributeType attribute, EffectMathData& data);
    // The finish numbers: the worn piece (any quality), the prop and the festival.
    static void DoEffectEnd(const WorkValueStateData& work, const MissionValueStateData& mission,
                            EffectMathData& data);
    static void DoEffectEnd(const WorkValueStateData& work, const MissionValueStateData& mission, int exp,
                            EffectMathData& data);

    // floor(max(0, factor) x TotalSecond) in single precision.
    static void ApplyTime(EffectMathData& data);
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/map/HuntAreaSetting.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/eWorkType.h"

// The mission progress popup's record of one character's work, filled by
// CharacterWorkManager::MissionLocalDataSet. The popup (missions/ and the character screens) draws it.
struct MissionProgressLocalData {
    int CharID = 0;
    eWorkType WorkType = eWorkType::None;
    int MissionMode = -1;
    std::vector<SearchPointWorkingData> HuntPoint;
    int WorkMaxValue = 0;
    int Progress = 0;
    int PushValue = 0;
    int PreProgress = 0;
    int WorkNeedTime = 0;
    int SubSec = 0;
    int PreWorkNeedTime = 0;
    float WorkRate = 0.0f;
    float PreWorkRate = 0.0f;
    MissionValueStateData missionValueStateData;
    int GameTasksFinish = 0;
    int ChallengeClear = 0;
    int MapID = 0;
    int HuntAreaID = 0;
    int HuntAreaBgID = 0;
    std::string WorkBgID;
    int MapPathID = 0;
    std::optional<HuntAreaSetting> huntAreaSetting;

    // The special point attached from the mission record.
    std::optional<SearchPointWorkingData> SPPointData;
    std::optional<SPEventPointData> SPEventData;
    int SPClear = 0;
    bool ShowSPPoint = false;
    std::vector<ItemValueStateData> RewardItems;

    // When enabled and the mission has a special point: attaches it, with the record's outcome (or
    // isClear while the record's is undecided); otherwise clears the special-point fields.
    void SPPointSet(bool enable, int isClear);
    // Time-based works: the mission's rewards; progress-based works: the rewards of the points cleared
    // after the push.
    void SetRewardItems();
};

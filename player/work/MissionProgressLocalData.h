#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/map/HuntAreaSetting.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/eWorkType.h"

// The view of one character's running work as the mission progress popup, its mini-map and the
// music-challenge popup show it: the work's search points in order, how far the work is and will be
// after the song just played, the rewards collected so far and the special point that may appear on the
// mini-map. Filled by CharacterWorkManager::MissionLocalDataSet; the special point and the reward list
// come from the missions' rules (IMissionRules). It never writes the save.
struct MissionProgressLocalData {
    MissionValueStateData missionValueStateData;
    int CharID = -1;
    // Progress-based works: 1 finished, -1 failed by the song just played, else the mission's TasksFinish.
    int GameTasksFinish = 0;
    int ChallengeClear = 0;
    eWorkType WorkType = eWorkType::None;
    // 0 time-based, 1 progress-based (search points cleared by songs), -1 no work.
    int MissionMode = -1;
    int MapID = 0;
    int HuntAreaID = 0;
    int HuntAreaBgID = 0;
    std::string WorkBgID;
    int MapPathID = 0;
    int Progress = 0;
    int PreProgress = 0;
    int WorkMaxValue = 0;
    int WorkNeedTime = 0;
    int PreWorkNeedTime = 0;
    float WorkRate = 0.0f;
    float PreWorkRate = 0.0f;
    int PushValue = 0;
    int SubSec = 0;
    int UseItem = -1;
    std::vector<SearchPointWorkingData> HuntPoint;
    std::vector<ItemValueStateData> RewardItems;
    std::optional<HuntAreaSetting> huntAreaSetting;
    // 1 when the special point's challenge was cleared.
    int SPClear = 0;
    // The special point's challenge while the point is shown.
    std::optional<MusicChallengeData> SPChallengeData;
    std::optional<SearchPointWorkingData> SPChallengePoint;
    std::optional<SPEventPointData> SPEventData;
    bool isShowSPPoint = false;

    void SetMissionValueStateData(const MissionValueStateData& mission) { missionValueStateData = mission; }

    int AttributeValue() const { return missionValueStateData.Attribute; }
    const std::vector<ItemValueStateData>& ExtraRewardIDList() const {
        return missionValueStateData.ExtraReward;
    }
    // The one rule of a finished work, for the popup, its mini-map and its challenge panel alike:
    // progress-based, finished or failed; time-based, the share after the song reaches 1.
    bool Completed() const;
    bool HaveSPPoint() const { return SPChallengePoint.has_value() || SPEventData.has_value(); }
    bool HaveSPChallenge() const { return SPChallengePoint.has_value(); }
    bool HaveSPEventPoint() const { return SPEventData.has_value(); }
    int PointCount() const { return static_cast<int>(HuntPoint.size()); }
    // The share of the route one search point takes; infinite without points.
    float PointDis() const;
    // The point at Progress and the one after it; null past the end.
    const SearchPointWorkingData* NowHuntPoint() const;
    const SearchPointWorkingData* NextHuntPoint() const;
    std::optional<MusicChallengeData> GetNowChallengeData() const;
    // The next point's challenge; on the last point (logged) the current one's.
    std::optional<MusicChallengeData> GetNextChallengeData() const;

    // Attaches the mission's special point (enable, the random map events open and the mission has one)
    // or removes it; decides whether it shows while a work's song is played.
    void SPPointSet(bool enable, int isClear);
    // Whether the special point shows on the mini-map, with a freshly drawn challenge when it does.
    void ShowSPPointSet();
    // The rewards collected so far: by the search points passed (and the special point's when cleared)
    // for time-based works, by the points cleared after the song (and the extra reward on completion)
    // for progress-based ones.
    void SetRewardItems();
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct MissionValueStateData;
struct WorkValueStateData;

// The activity-task family's reads of the save.
class IActivityTaskManager_Getter {
public:
    virtual ~IActivityTaskManager_Getter() = default;
    // The task's live record on the island, built (hidden) from its row and stored when missing; null,
    // with a warning, when the task has no row.
    virtual MissionValueStateData* Get_MissionValueStateData_ActivityTask(
        int mapID, const std::string& activityTaskID) = 0;
    // The mission the work names on its island (an empty one is created when missing).
    virtual MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) = 0;
    // The character's work record (a default one is created when missing).
    virtual WorkValueStateData& GetWorkValueStateData(int CharID) = 0;
};

// Activity tasks, slot 14 of the game-API set: limited-time event tasks of the activity-task table,
// started with a character, decided point by point by songs, collected from the marker or from the song
// result. Implemented by missions/ (ActivityTaskManager_Client, ActivityTaskManager_Server). A collect's
// reward callback hears true when its reward popup closes and false when the collect fails.
class IActivityTaskManager {
public:
    using RewardCallBack = std::function<void(bool)>;
    virtual ~IActivityTaskManager() = default;

    virtual IActivityTaskManager_Getter& ActivityTaskManager_Getter() = 0;
    // SongIds: one song per point in play order (never more than the task's points); selectPropsID -1 or
    // 0 for no prop.
    virtual engine::Task<ServerAPIResult> DoActivityTask(int mapID, std::string activityTaskID, int CharID,
                                                         int selectPropsID, std::vector<int> SongIds,
                                                         bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishActivityTask(int mapID, std::string activityTaskID,
                                                             RewardCallBack rewardCallBack,
                                                             bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishActivityTask_Song(int CharID, bool isEndClear,
                                                                  RewardCallBack rewardCallBack,
                                                                  bool isRepeatApi) = 0;
};

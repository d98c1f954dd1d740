#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct MissionValueStateData;
struct PlayerInfoData;
struct WorkValueStateData;

// The game-task family's reads of the save.
class IGameTaskManager_Getter {
public:
    virtual ~IGameTaskManager_Getter() = default;
    // The task's live record on the island, built (hidden) from its row and layout point and stored when
    // missing; null, with a warning, when the task has no row or no point on the island's layout.
    virtual MissionValueStateData* Get_MissionValueStateData_GameTask(int mapID,
                                                                      const std::string& gameTaskID) = 0;
    // The mission the work names on its island (an empty one is created when missing).
    virtual MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) = 0;
    // The character's work record (a default one is created when missing).
    virtual WorkValueStateData& GetWorkValueStateData(int CharID) = 0;
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
};

// Game tasks, slot 13 of the game-API set: a fixed chain of song challenges placed on an island, started
// with a character, decided point by point by songs (IMissionPointManager::WorkProgressPush), collected
// from its marker or from the song result; cleared once and for all. Implemented by missions/
// (GameTaskManager_Client, GameTaskManager_Server). A collect's reward callback hears true when its
// reward popup closes and false when the collect fails.
class IGameTaskManager {
public:
    using RewardCallBack = std::function<void(bool)>;
    virtual ~IGameTaskManager() = default;

    virtual IGameTaskManager_Getter& GameTaskManager_Getter() = 0;
    // SongIds: one song per point in play order (never more than the task's points); selectPropsID -1 or
    // 0 for no prop.
    virtual engine::Task<ServerAPIResult> DoGameTask(int mapID, std::string gameTaskID, int CharID,
                                                     int selectPropsID, std::vector<int> SongIds,
                                                     bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishGameTask(int mapID, std::string gameTaskID,
                                                         RewardCallBack rewardCallBack, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishGameTask_Song(int CharID, bool isEndClear,
                                                              RewardCallBack rewardCallBack,
                                                              bool isRepeatApi) = 0;
};

#pragma once

#include <functional>
#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct MissionValueStateData;
struct PlayerInfoData;

// The mission-point family's reads of the save.
class IMissionPointManager_Getter {
public:
    virtual ~IMissionPointManager_Getter() = default;
    // The island's live mission record under id; a default one is created and stored when missing.
    virtual MissionValueStateData& GetMissionValueStateData(int mapID, const std::string& id) = 0;
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
};

// Mission points, slot 11 of the game-API set: a character is sent to a generated mission point, each
// challenge song pushes its progress, the finished point is collected from its marker or from the song
// result. WorkProgressPush and SkipMissionPoint act on whatever mission the character's work names (game
// and activity tasks, festivals too). Implemented by missions/ (MissionPointManager_Client,
// MissionPointManager_Server). A collect's reward callback hears true when its reward popup closes and
// false when the collect fails.
class IMissionPointManager {
public:
    using RewardCallBack = std::function<void(bool)>;
    virtual ~IMissionPointManager() = default;

    virtual IMissionPointManager_Getter& MissionPointManager_Getter() = 0;
    // selectPropsID: the prop item taken along, -1 for none; songID: the last point's challenge song.
    virtual engine::Task<ServerAPIResult> DoMissionPoint(int mapID, std::string missionPointID, int CharID,
                                                         int selectPropsID, int songID, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> CheckMissionPointFInish(int mapID, std::string missionPointID,
                                                                  bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishMissionPoint(int mapID, std::string missionPointID,
                                                             RewardCallBack rewardCallBack,
                                                             bool isRepeatApi) = 0;
    // SkipSec is signed: a negative count moves the end earlier.
    virtual engine::Task<ServerAPIResult> SkipMissionPoint(int CharID, int SkipSec, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishMissionPoint_Song(int CharID, bool isEndClear,
                                                                  RewardCallBack rewardCallBack,
                                                                  bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> WorkProgressPush(int CharID, bool isClear, bool isRepeatApi) = 0;
};

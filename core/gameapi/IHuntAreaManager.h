#pragma once

#include <functional>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct MissionValueStateData;
struct PlayerInfoData;
struct WorkValueStateData;

// The hunting-area family's reads of the save.
class IHuntAreaManager_Getter {
public:
    virtual ~IHuntAreaManager_Getter() = default;
    // The live hunt record "Mission_{huntAreaID}_HuntArea" of the island (a default Idle one is created
    // when missing), its HuntID set to huntAreaID and its work type to HuntArea.
    virtual MissionValueStateData& GetMissionValueStateData(int mapID, int huntAreaID) = 0;
    // The character's work record (a default one is created when missing).
    virtual WorkValueStateData& GetWorkValueStateData(int CharID) = 0;
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
};

// Hunting areas, slot 10 of the game-API set: a character is sent on a timed search of a hunting area,
// the end is checked, songs push it earlier, the hunt is collected from its marker or from the song
// result. Implemented by missions/ (HuntAreaManager_Client, HuntAreaManager_Server). A collect's reward
// callback hears true when its reward popup closes and false when the collect fails.
class IHuntAreaManager {
public:
    using RewardCallBack = std::function<void(bool)>;
    virtual ~IHuntAreaManager() = default;

    virtual IHuntAreaManager_Getter& HuntAreaManager_Getter() = 0;
    // selectPropsID: the prop item taken along, -1 for none; SongId only travels to the server.
    virtual engine::Task<ServerAPIResult> DoHuntArea(int mapID, int huntAreaID, int CharID, int selectPropsID,
                                                     int SongId, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> CheckHuntAreaFInish(int mapID, int huntAreaID,
                                                              bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishHuntArea(int mapID, int huntAreaID,
                                                         RewardCallBack rewardCallBack, bool isRepeatApi) = 0;
    // SkipSec is signed: a negative count moves the end earlier.
    virtual engine::Task<ServerAPIResult> SkipHuntArea(int CharID, int SkipSec, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishHuntArea_Song(int CharID, bool isEndClear,
                                                              RewardCallBack rewardCallBack,
                                                              bool isRepeatApi) = 0;
};

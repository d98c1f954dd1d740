#pragma once

#include <functional>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct AreaValueStateData;

// The area family's reads of the save.
class IAreaManager_Getter {
public:
    virtual ~IAreaManager_Getter() = default;
    // The island's live area record; a Lock record is created when the area has none.
    virtual AreaValueStateData& GetAreaValueStateData(int mapID, int areaID) = 0;
};

// Area exploration, slot 2 of the game-API set: a character explores an area that is ready, the end is
// checked, the result collected (the area opens), and a song pushes or finishes the work. Implemented
// by island/base/ (AreaManager_Client, AreaManager_Server). A collect's reward callback hears true when
// its reward popup closes and false when the collect fails.
class IAreaManager {
public:
    using RewardCallBack = std::function<void(bool)>;
    virtual ~IAreaManager() = default;

    virtual IAreaManager_Getter& AreaManager_Getter() = 0;
    // selectPropsID: the prop item taken along, -1 for none.
    virtual engine::Task<ServerAPIResult> DoAreaExplore(int mapID, int areaID, int CharID, int selectPropsID,
                                                        bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> CheckExploreFinish(int mapID, int areaID, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishExplore(int mapID, int areaID, RewardCallBack rewardCallBack,
                                                        bool isRepeatApi) = 0;
    // SkipSec: the song's push, negative (it moves the end earlier).
    virtual engine::Task<ServerAPIResult> SkipExplore(int CharID, int SkipSec, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishExplore_Song(int CharID, RewardCallBack rewardCallBack,
                                                             bool isRepeatApi) = 0;
};

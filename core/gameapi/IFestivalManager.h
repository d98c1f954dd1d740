#pragma once

#include <functional>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct BuildingValueStateData;
struct FestivalValueStateData;

// The festival family's reads of the save.
class IFestivalManager_Getter {
public:
    virtual ~IFestivalManager_Getter() = default;
    // The live building record (a default one is created when missing).
    virtual BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) = 0;
    // The island's live festival record (the island's record is created when missing).
    virtual FestivalValueStateData& GetFestivalValueStateData(int mapID) = 0;
};

// Meeting-place festivals, slot 9 of the game-API set: a character prepares a festival at the meeting
// place (its items and stamina paid), its challenge song's result starts it (the preparation paid out,
// the island's festival running for its time), and its end is checked. Implemented by missions/
// (FestivalManager_Client, FestivalManager_Server). StartFestival's reward callback hears true when its
// reward popup closes and false when the start fails.
class IFestivalManager {
public:
    using RewardCallBack = std::function<void(bool)>;
    virtual ~IFestivalManager() = default;

    virtual IFestivalManager_Getter& FestivalManager_Getter() = 0;
    virtual engine::Task<ServerAPIResult> StartFestival(int CharID, bool isEndClear,
                                                        RewardCallBack rewardCallBack, bool isRepeatApi) = 0;
    // propsID: the prop item taken along, -1 or 0 for none; SongId: the challenge song.
    virtual engine::Task<ServerAPIResult> DoFestival(int mapID, int buildingID, int festivalID, int CharID,
                                                     int propsID, int SongId, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> CheckFestivalEnd(int mapID, int buildingID, bool isRepeatApi) = 0;
};

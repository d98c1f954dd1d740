#pragma once

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct MissionValueStateData;
struct WorkValueStateData;

// The work family's reads of the save.
class IWorkManager_Getter {
public:
    virtual ~IWorkManager_Getter() = default;
    virtual WorkValueStateData& GetWorkValueStateData(int characterID) = 0;
    virtual MissionValueStateData& GetMissionValueStateData(const WorkValueStateData& work) = 0;
};

// Records the outcome of a running work's special point: the special song challenge and the special
// choice event.
class IWorkManager {
public:
    virtual ~IWorkManager() = default;

    virtual IWorkManager_Getter& WorkManager_Getter() = 0;
    // The first outcome stays: a decided challenge is not changed again.
    virtual engine::Task<ServerAPIResult> DoSPChallengeResult(int CharID, bool isClear, bool isRepeatApi) = 0;
    // The first choice stays.
    virtual engine::Task<ServerAPIResult> DoSPEventResult(int CharID, int isResult, bool isRepeatApi) = 0;
};

#pragma once

#include <string>

#include "island/base/work/WorkFinishResult.h"
#include "net/wire/EnvelopeRecords.h"

// The merges of a mission family's collect reply: the worker's character, the island's items, the
// profile and the player missions; then the mission takes the server's record (or leaves the island
// when removeMission) and the worker's work goes. False when a record could not be merged.
class MissionReplies {
public:
    MissionReplies() = delete;

    // A started mission's reply: the worker's work and character, the mission's record and the island's
    // items.
    static bool MergeStart(const wire::ResponseResult& reply, int mapID, int worker,
                           const std::string& missionID);
    static bool MergeCollect(const wire::ResponseResult& reply, int mapID, int worker,
                             const std::string& missionID, bool removeMission);
    // A task's collect: every character, the items, the profile, every island and the player missions;
    // the island's experience change is noted for its level-up; the task takes the server's record, or
    // leaves the island when completed; the worker's work goes.
    static bool MergeTaskCollect(const wire::ResponseResult& reply, int mapID,
                                 const WorkFinishResult& finish);
};

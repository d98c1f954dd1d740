#pragma once

#include <optional>

#include "island/base/work/WorkFinishResult.h"
#include "net/wire/EnvelopeRecords.h"

// What the server managers of the timed works read of a reply besides the save records: the records of
// a collected work, and the work record of a character in the reply's state. Nothing when the reply
// lacks the record asked for.
class WorkReplies {
public:
    WorkReplies() = delete;

    static WorkFinishResult FinishOf(const wire::ResponseResult& reply);
    static std::optional<WorkValueStateData> WorkOf(const wire::ResponseResult& reply, int CharID);
    // The reply's records of a collect: its character (by the explorer's or worker's id), the items of
    // the island, the player missions; then the work and mission go locally.
    static bool MergeCollect(const wire::ResponseResult& reply, int mapID, int worker,
                             const std::string& missionID);
};

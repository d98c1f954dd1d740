#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/Task.h"

// The work rules a finished play is handed to (for the character whose work the song serves); the
// player's rules implement it (CharacterResultWorkRules).
class IResultWorkRules {
public:
    using PushBack = std::function<void(bool)>;
    virtual ~IResultWorkRules() = default;
    // 0 timed, 1 progress, -1 no work.
    virtual int MissionMode() = 0;
    // Seconds a timed work loses for this play.
    virtual int GetWorkPush() = 0;
    virtual engine::Task<int> WorkPush(PushBack pushBack) = 0;
    virtual void ProgressPush(int charId, bool isClear, PushBack pushBack) = 0;
    virtual engine::Task<void> DoSPChallengeResult(bool isClear, PushBack pushBack) = 0;
    virtual bool IsWorkFinish() = 0;
    virtual void DoWorkResult(PushBack pushBack, bool isEndClear, int charId) = 0;
};

#pragma once

#include "engine/tasks/Task.h"
#include "songs/IResultWorkRules.h"

// The work rules of the player's current character (CharacterWorkManager), as a finished play is
// handed to them.
class CharacterResultWorkRules final : public IResultWorkRules {
public:
    int MissionMode() override;
    int GetWorkPush() override;
    engine::Task<int> WorkPush(PushBack pushBack) override;
    void ProgressPush(int charId, bool isClear, PushBack pushBack) override;
    engine::Task<void> DoSPChallengeResult(bool isClear, PushBack pushBack) override;
    bool IsWorkFinish() override;
    void DoWorkResult(PushBack pushBack, bool isEndClear, int charId) override;
};

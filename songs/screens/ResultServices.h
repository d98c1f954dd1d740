#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/Task.h"

// The mission-progress popup as the result screen drives it (the popup of the character and mission
// screens implements it): the work's numbers before the play, then the progress animation or the
// current state, with what its buttons do.
class IMissionProgressPopup {
public:
    struct Handlers {
        std::function<void()> close;
        std::function<void()> play;
        std::function<void()> challenge;
        std::function<void()> fastPassFailed;
    };
    virtual ~IMissionProgressPopup() = default;
    virtual void SetTotalData(int seconds, int charId) = 0;
    virtual void SetTotalData_GameTasks(bool isClear, int charId) = 0;
    virtual void ShowProgressAction(int value, Handlers handlers) = 0;
    virtual void ShowResults(Handlers handlers) = 0;
};

// The work rules the result hands a play to (for the character whose work the song serves).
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

// Where the result screen finds the services of the later subsystems; each slot holds a default
// until the owner registers its own (null puts the default back; so does an engine reset).
class ResultServices {
public:
    // Over CharacterWorkManager.
    static std::shared_ptr<IResultWorkRules> WorkRules();
    static void SetWorkRules(std::shared_ptr<IResultWorkRules> rules);
    // Whether a challenge play met its condition (default: it did not).
    static std::function<bool()> ChallengeVerdict();
    static void SetChallengeVerdict(std::function<bool()> verdict);
};

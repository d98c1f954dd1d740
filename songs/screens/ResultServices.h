#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/Task.h"
#include "songs/IResultWorkRules.h"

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

// Where the result screen finds the services of other subsystems: the work rules (the song screens'
// set-up fills the current character's, the character screens theirs over it) and the missions'
// challenge verdict. Reading a slot nobody filled stops the program with its name; an engine reset
// empties both.
class ResultServices {
public:
    static std::shared_ptr<IResultWorkRules> WorkRules();
    static void SetWorkRules(std::shared_ptr<IResultWorkRules> rules);
    // Whether a challenge play met its condition.
    static std::function<bool()> ChallengeVerdict();
    static void SetChallengeVerdict(std::function<bool()> verdict);
};

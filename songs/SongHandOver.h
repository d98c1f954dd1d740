#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/Task.h"
#include "songs/IResultWorkRules.h"

// The hand-over of a finished play to the work it was played for: the time push of a timed work, the
// outcome of a special-point challenge, or the progress of a game task; the outcome says what the
// result screen shows next. Main thread only.
class SongHandOver {
public:
    // States of the result screen's PushUploadDone.
    static constexpr int Running = 0;
    static constexpr int Progress = 1;
    static constexpr int Nothing = -1;
    static constexpr int Failed = -2;
    static constexpr const char* NotHandedOverLog =
        "The play used automatic play: nothing is handed to the work it was played for";

    struct Outcome {
        int PushUploadDone = Nothing;
        bool HaveWork = false;
        bool isMissionFinish = false;
        // Seconds taken off a timed work, or 1 / 0 for a cleared / failed game task.
        int WorkPushValue = 0;
    };

    // How the progress popup is prepared (it may still be being made, so each step is awaited).
    struct Preparation {
        std::function<engine::Task<void>(int seconds)> SetTotalData;
        std::function<engine::Task<void>(bool challengeClear)> SetTotalData_GameTasks;
    };

    // Whether CheckMissionProgressStart hands the play to the work of `rules` (a time push, a
    // special-point challenge or a game task's progress): the server must have been told of the play.
    // A play that automatic play judged is handed to no work.
    static bool HandsOverToWork(const std::shared_ptr<IResultWorkRules>& rules);

    // Hands the play of MGSysteam's chart (its score in MGSysteam::musicScore, its reason in
    // MGSysteam::TasksMode) to the work of `rules`. Completes
    // once the work rules have answered, or at once when there is nothing to hand over; never faults.
    static engine::Task<Outcome> CheckMissionProgressStart(bool challengeClear, Preparation prepare,
                                                           std::shared_ptr<IResultWorkRules> rules);
};

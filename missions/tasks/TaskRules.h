#pragma once

#include <string>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "island/base/work/WorkFinishResult.h"

// The rules of the designed song-challenge tasks, game tasks and activity tasks, applied to the live
// save by the local managers and, on the user's state, by the development server. Each Check answers
// success or the refusal (a code of PlayerFailCodes) and changes nothing; each apply expects its check
// to have passed. The extra reward is paid only when the task is completed, never on a reset. Main
// thread only.
class TaskRules {
public:
    enum class Kind { GameTask, ActivityTask };

    TaskRules() = delete;

    static bool IsTask(Kind kind, const std::string& taskID);

    // The task is a usable row of its table on the island (a game task placed by the layout), not
    // completed before, its record (when saved) Idle or hidden, no more songs than points; the character
    // owned and free, its stamina covers the cost after effects, the prop (when one is chosen) is held
    // and the storage has room.
    static ServerAPIResult CheckDoTask(Kind kind, int mapID, const std::string& taskID, int CharID,
                                       int selectPropsID, const std::vector<int>& SongIds);
    static void DoTask(Kind kind, int mapID, const std::string& taskID, int CharID, int selectPropsID,
                       const std::vector<int>& SongIds);

    // The task's attempt has ended (Finish) and its worker's work names it.
    static ServerAPIResult CheckFinishTask(Kind kind, int mapID, const std::string& taskID);
    static WorkFinishResult FinishTask(int mapID, const std::string& taskID);

    // The task missions the island lacks in the live save, each made by the task's own rule (its
    // points' rewards and challenges drawn): one per game-task point of the island's layout and one
    // per usable activity task of the island, none for a completed task. The server makes them so
    // that the markers show the records its collects pay. True when one was made.
    static bool MakeTaskMissions(int mapID);

    // The character's work is a task of that kind whose record is saved; a cleared close needs the task
    // decided cleared by the pushes (each on a song or its fast pass). A close that is not cleared is
    // the give-up, paid by what the record holds.
    static ServerAPIResult CheckFinishTask_Song(Kind kind, int CharID, bool isEndClear);
    static WorkFinishResult FinishTask_Song(int CharID);
};

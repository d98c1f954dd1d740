#pragma once

#include <functional>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// Turns a song's result into progress on a character's work: picks the operation of the work's family,
// calls it through the chosen managers and hands a failure to its handler, whose repeat sends the same
// operation again with isRepeatApi true and whose continuation calls pushBack with false.
class WorkManager {
public:
    WorkManager() = delete;

    using PushBack = std::function<void(bool)>;

    // (Diff x 60 + 600) x ScoreRate, truncated.
    static int CalWorkPush(int CharID, int Diff, float ScoreRate);
    // The rate limited to [0, 1]; starts the skip of the work's kind (none for a festival or no work).
    static engine::Task<void> WorkPush(int CharID, int Diff, float ScoreRate, PushBack pushBack);
    // The same without the limit.
    static engine::Task<void> WorkPushTestMode(int CharID, int Diff, float ScoreRate, PushBack pushBack);
    // Each moves the work's end SkipSec seconds earlier and runs on by itself.
    static void DoSkipExplore(int CharID, int SkipSec, bool isRepeatApi, PushBack pushBack);
    static void DoSkipUpgrade(int CharID, int SkipSec, bool isRepeatApi, PushBack pushBack);
    static void DoSkipHuntArea(int CharID, int SkipSec, bool isRepeatApi, PushBack pushBack);
    static void DoSkipMissionPoint(int CharID, int SkipSec, bool isRepeatApi, PushBack pushBack);
    static engine::Task<void> WorkProgressPush(int CharID, bool isClear, bool isRepeatApi, PushBack pushBack);
    // Finishes the work by its kind; pushBack(false) at once without a work. After a hunting-area or
    // mission-point finish that succeeded, the main story moves on when it waits for one.
    static void DoWorkResult(PushBack pushBack, bool isEndClear, int CharID, bool isRepeatApi);
    // A mission-point work is a game task, an activity task or a mission point, by its mission id.
    static engine::Task<ServerAPIResult> DoMissionAPI(int CharID, bool isEndClear, PushBack rewardCallBack,
                                                      bool isRepeatApi);
    static engine::Task<void> DoSPChallengeResult(int CharID, bool isClear, bool isRepeatApi,
                                                  PushBack pushBack);
    // Giving up after a failure leaves the island for the lobby.
    static engine::Task<void> DoSPEventResult(int CharID, int isResult, bool isRepeatApi);

    // The pushed seconds: (int)(rate x (Diff x 60 + 600)), in single precision.
    static int PushSeconds(int Diff, float rate);
};

#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "island/base/work/WorkFinishResult.h"

// The mission-point rules, applied to the live save by the local manager and, on the user's state, by
// the development server. Each Check answers success or the refusal (a code of PlayerFailCodes) and
// changes nothing; each apply expects its check to have passed, so a refused operation changes nothing.
// The progress push and the skip act on whatever mission the character's work names. Main thread only.
class MissionPointRules {
public:
    MissionPointRules() = delete;

    // The record is an Idle mission point of the island whose hunting area is in the layout, the
    // character owned and free, its stamina covers the cost after effects, the prop (when one is
    // chosen) is held.
    static ServerAPIResult CheckDoMissionPoint(int mapID, const std::string& missionPointID, int CharID,
                                               int selectPropsID);
    // Sets the last point's song, starts the mission and the work, spends the stamina and the prop.
    static void DoMissionPoint(int mapID, const std::string& missionPointID, int CharID, int selectPropsID,
                               int songID);

    // The character has a work whose mission is saved.
    static ServerAPIResult CheckWorkProgressPush(int CharID);
    static void WorkProgressPush(int CharID, bool isClear);

    // A song's push (AreaExploreRules::CheckPush) on a character whose work names a mission.
    static ServerAPIResult CheckSkipMissionPoint(int CharID, int SkipSec);
    static void SkipMissionPoint(int CharID, int SkipSec);

    // A Working mission complete by progress, or decided, becomes Finish; true when it changed.
    static bool CheckMissionPointFInish(int mapID, const std::string& missionPointID);

    // The record is a finished mission point with its worker's work.
    static ServerAPIResult CheckFinishMissionPoint(int mapID, const std::string& missionPointID);
    // Pays the passed points (and the extra reward on a clear) and the experience, counts the search
    // points, removes the work; a cleared mission goes, another is reset to Idle for a new attempt.
    static WorkFinishResult FinishMissionPoint(int mapID, const std::string& missionPointID);

    // The character's work is a finished mission point (neither a game task nor an activity task).
    static ServerAPIResult CheckFinishMissionPoint_Song(int CharID);
    // As FinishMissionPoint, a cleared special point paid too. The extra reward is paid on a cleared
    // last song only when the pushes decided the mission cleared: a claim never makes a clear.
    static WorkFinishResult FinishMissionPoint_Song(int CharID, bool isEndClear);

    // The experience of a collected mission before the finishing effects: the stamina cost twice,
    // halved and rounded up when the mission failed.
    static int CollectExp(const MissionValueStateData& mission);
};

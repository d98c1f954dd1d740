#pragma once

#include "core/services/ServerAPIResult.h"
#include "island/base/work/WorkFinishResult.h"

// The hunting-area rules, applied to the live save by the local manager and, on the user's state, by
// the development server. Each Check answers success or the refusal (a code of PlayerFailCodes) and
// changes nothing; each apply expects its check to have passed. A start is built whole before anything
// is stored. Main thread only.
class HuntAreaRules {
public:
    HuntAreaRules() = delete;

    // The hunt record is Idle and its area in the layout, the character owned and free, its stamina
    // covers the cost after effects, the prop (when one is chosen) is held and the storage has room.
    static ServerAPIResult CheckDoHuntArea(int mapID, int huntAreaID, int CharID, int selectPropsID);
    static void DoHuntArea(int mapID, int huntAreaID, int CharID, int selectPropsID);

    // A Working hunt whose end has come becomes Finish; true when it changed.
    static bool CheckHuntAreaFInish(int mapID, int huntAreaID);

    // The hunt record has a character whose work is this hunt, and the hunt's end has come.
    static ServerAPIResult CheckFinishHuntArea(int mapID, int huntAreaID);
    // Pays every point (and a cleared special point with its white stones) and the experience, counts
    // the search points, removes the work and resets the record to Idle.
    static WorkFinishResult FinishHuntArea(int mapID, int huntAreaID);

    // The character's work is a hunt whose record is saved.
    static ServerAPIResult CheckWorkHunt(int CharID);
    // A song's push (AreaExploreRules::CheckPush) on the character's hunt.
    static ServerAPIResult CheckSkipHuntArea(int CharID, int SkipSec);
    static void SkipHuntArea(int CharID, int SkipSec);
    // A song result closes the character's hunt once its end has come (the song's pushes counted).
    static ServerAPIResult CheckFinishHuntArea_Song(int CharID);
    static WorkFinishResult FinishHuntArea_Song(int CharID);
};

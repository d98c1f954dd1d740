#pragma once

#include "core/services/ServerAPIResult.h"
#include "island/base/work/WorkFinishResult.h"

// The exploration rules, applied to the live save by the local area manager and, on the user's state,
// by the development server. Each Check answers success or the refusal (a code of PlayerFailCodes) and
// changes nothing; each apply expects its check to have passed. Main thread only.
class AreaExploreRules {
public:
    AreaExploreRules() = delete;

    // The largest push a song gives a work (a play at full score at the highest difficulty).
    static constexpr int MaxPushSeconds = 900;

    // The area is ReadyExplore and in the layout, the character owned and free, its stamina and the
    // island's materials (and the prop, when one is chosen) cover the start's numbers after effects.
    static ServerAPIResult CheckDoAreaExplore(int mapID, int areaID, int CharID, int selectPropsID);
    static void DoAreaExplore(int mapID, int areaID, int CharID, int selectPropsID);

    // Whether an Exploring area's end time has passed.
    static bool IsExploreDue(int mapID, int areaID);
    // Exploring becomes FinishExplore once due; true when it changed.
    static bool CheckExploreFinish(int mapID, int areaID);

    // The area holds an exploration whose time is over, with its explorer's work and mission.
    static ServerAPIResult CheckFinishExplore(int mapID, int areaID);
    // Opens the area, gives the experience and the mission's rewards, runs MathArea and removes the
    // work and the mission.
    static WorkFinishResult FinishExplore(int mapID, int areaID);

    // A song's push: 0 < -SkipSec <= MaxPushSeconds, on an exploration that is running.
    static ServerAPIResult CheckSkipExplore(int CharID, int SkipSec);
    // Moves the area's and the mission's end times by SkipSec.
    static void SkipExplore(int CharID, int SkipSec);

    // The character's exploration is over (its time passed).
    static ServerAPIResult CheckFinishExplore_Song(int CharID);
    static WorkFinishResult FinishExplore_Song(int CharID);

    // The bound of a song's push: success for 0 < -SkipSec <= MaxPushSeconds.
    static ServerAPIResult CheckPush(int SkipSec);
};
